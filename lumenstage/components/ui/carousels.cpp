#include "lumenstage/components/ui/carousels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kSnappedSquaredOffset = 0.1F;
constexpr float kRunningSpeed = 250;
constexpr float kEasingRate = 10;

}  // namespace

void Carousel::describe(ComponentType<Carousel>& type) {
    type.field("ScrollableSpace", &Carousel::ScrollableSpace)
        .field("MenuItemParent", &Carousel::MenuItemParent)
        .field("MenuItems", &Carousel::MenuItems)
        .field("CenterOfViewSpace", &Carousel::CenterOfViewSpace)
        .field("SnapSpeed", &Carousel::SnapSpeed)
        .field("CurrentCenter", &Carousel::CurrentCenter)
        .operation("DesignateCenter", &Carousel::DesignateCenter);
}

void Carousel::OnEndDrag(const PointerEvent& /*event*/) {
    designatedInt_ = kNearest;
    justChanged_ = true;
}

void Carousel::DesignateCenter(int index) {
    required(at(MenuItems, index), "the carousel's item");
    designatedInt_ = index;
    justChanged_ = true;
}

void Carousel::update() {
    if (!justChanged_) {
        return;
    }
    if (designatedInt_ == kNearest) {
        designatedInt_ = findNearest();
    }
    if (designatedInt_ == kNearest) {
        scene().log().warning("No menu item chosen as closest in carousel! Check inputs!");
        return;
    }
    CurrentCenter.invoke(designatedInt_);

    Vec3 offset = CenterOfViewSpace->transform().position() -
                  at(MenuItems, designatedInt_)->transform().position();
    offset *= Vec3(ScrollableSpace->horizontal, ScrollableSpace->vertical, 1);
    const float realSnapSpeed = platform().screen.dotsPerInch() * SnapSpeed;
    if (const float length = glm::length(offset); length > 0 && realSnapSpeed < length) {
        offset *= realSnapSpeed / length;
    }
    Transform& row = MenuItemParent->transform();
    row.setPosition(row.position() + 0.5F * offset);
    if (squaredLength(offset) < kSnappedSquaredOffset) {
        justChanged_ = false;
        designatedInt_ = kNearest;
    }
}

int Carousel::findNearest() const {
    int nearest = kNearest;
    float least = std::numeric_limits<float>::infinity();
    for (int index = 0; index < std::ssize(MenuItems); ++index) {
        const float distance = squaredLength(MenuItems[index]->transform().position() -
                                             CenterOfViewSpace->transform().position());
        if (distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

void Carou::describe(ComponentType<Carou>& type) {
    type.field("ScrollPanel", &Carou::ScrollPanel)
        .field("UniformSlides", &Carou::UniformSlides)
        .field("CenterOfViewSpace", &Carou::CenterOfViewSpace)
        .field("ScrollableSpace", &Carou::ScrollableSpace)
        .field("CurrentCenter", &Carou::CurrentCenter)
        .operation("Onvaluechange", &Carou::Onvaluechange);
}

void Carou::Onvaluechange() {
    isRunning_ = std::abs(ScrollableSpace->velocity().x) > kRunningSpeed;
}

void Carou::start() {
    bttnDistance_ = at(UniformSlides, 0)->size().x;
    for (int index = 0; index < std::ssize(UniformSlides); ++index) {
        LayoutRect& slide = *UniformSlides[index];
        const float shift = bttnDistance_ * static_cast<float>(index);
        slide.setOffsets({shift, slide.offsetMin().y}, {shift, slide.offsetMax().y});
    }
}

void Carou::update() {
    announceNearest();
    if (!isRunning_) {
        const float target = std::trunc(-static_cast<float>(minButtonNum_) * bttnDistance_);
        const float weight = std::min(clock().frameTime() * kEasingRate, 1.0F);
        const Vec2 position = ScrollPanel->anchoredPosition();
        ScrollPanel->setAnchoredPosition({std::lerp(position.x, target, weight), position.y});
    }
}

void Carou::announceNearest() {
    distance_.clear();
    for (const Handle<LayoutRect>& slide : UniformSlides) {
        distance_.push_back(
            std::abs(CenterOfViewSpace->anchoredPosition().x - slide->transform().position().x));
    }
    const float least = distance_.empty() ? 0 : std::ranges::min(distance_);
    for (int index = 0; index < std::ssize(distance_); ++index) {
        if (distance_[index] == least) {
            minButtonNum_ = index;
            CurrentCenter.invoke(index);
        }
    }
}

}  // namespace lumenstage
