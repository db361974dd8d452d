#include "lumenstage/components/ui/layout_helpers.h"

#include <algorithm>
#include <cmath>

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Added to the first pass's width, so that it cannot be taken for the solution.
constexpr float kProvisionalWidth = 1000;
constexpr float kRelativeTolerance = 1e-6F;

}  // namespace

void CarouselWidthSolver::describe(ComponentType<CarouselWidthSolver>& type) {
    type.field("contentWidth", &CarouselWidthSolver::contentWidth)
        .field("normalizedBumperWidth", &CarouselWidthSolver::normalizedBumperWidth)
        .field("refine", &CarouselWidthSolver::refine)
        .field("numSlides", &CarouselWidthSolver::numSlides);
}

void CarouselWidthSolver::update() {
    if (!refine) {
        return;
    }
    const auto count = static_cast<float>(object().children().size());
    if (idle_) {
        iterations = 0;
        contentWidth = count + kProvisionalWidth;
        idle_ = false;
    }
    object().get<LayoutRect>().setAnchorMax({contentWidth, 1});

    const float normalizedSlideWidth = 1 - 2 * normalizedBumperWidth;
    const float bumperWidth = normalizedBumperWidth / contentWidth;
    const float slideWidth = normalizedSlideWidth / contentWidth;
    float index = 0;
    for (const auto& child : object().children()) {
        auto& slide = child->get<LayoutRect>();
        slide.setAnchorMin({bumperWidth + index * slideWidth, 0});
        ++index;
        slide.setAnchorMax({bumperWidth + index * slideWidth, 1});
    }

    const float width = 2 * normalizedBumperWidth + normalizedSlideWidth * count;
    if (std::abs(width - contentWidth) <= kRelativeTolerance * std::abs(width)) {
        refine = false;
        idle_ = true;
    } else {
        contentWidth = width;
        ++iterations;
    }
}

void NCLayoutElement::LayoutPreferences::describe(RecordType<LayoutPreferences>& type) {
    type.field("forceExpand", &LayoutPreferences::forceExpand)
        .field("margins", &LayoutPreferences::margins)
        .field("minSize", &LayoutPreferences::minSize)
        .field("maxSize", &LayoutPreferences::maxSize);
}

void NCLayoutElement::describe(ComponentType<NCLayoutElement>& type) {
    type.field("widthPreferences", &NCLayoutElement::widthPreferences)
        .field("heightPreferences", &NCLayoutElement::heightPreferences)
        .field("myRect", &NCLayoutElement::myRect)
        .field("parentRect", &NCLayoutElement::parentRect);
}

std::string NCLayoutElement::GetComments() const {
    return "Expands a rectangle within its parent rectangle as far as your constraints allow. The "
           "expanded dimensions anchor to the parent's bounds.";
}

void NCLayoutElement::wake() {
    object().findOrAdd<LayoutRect>().onResized.addListener(*this, [this] {
        if (isActiveAndEnabled()) {
            expand();
        }
    });
}

void NCLayoutElement::expand() {
    if (!myRect) {
        myRect = object().get<LayoutRect>();
    }
    if (!parentRect) {
        parentRect = required(myRect->parentRect(), "the parent's rectangle");
    }
    Vec2 position = myRect->anchoredPosition();
    Vec2 sizeDelta = myRect->sizeDelta();
    Vec2 anchorMin = myRect->anchorMin();
    Vec2 anchorMax = myRect->anchorMax();
    Vec2 pivot = myRect->pivot();
    for (const int axis : {0, 1}) {
        const LayoutPreferences& wanted = axis == 0 ? widthPreferences : heightPreferences;
        if (wanted.forceExpand) {
            const float room = parentRect->size()[axis];
            const float size =
                std::min(wanted.maxSize, std::max(wanted.minSize, room - 2 * wanted.margins));
            sizeDelta[axis] = size - room;
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
            pivot[axis] = 0.5F;
            position[axis] = 0;
        }
    }
    myRect->setPivot(pivot);
    myRect->setAnchorMin(anchorMin);
    myRect->setAnchorMax(anchorMax);
    myRect->setSizeDelta(sizeDelta);
    myRect->setAnchoredPosition(position);
}

}  // namespace lumenstage
