/*
 * Works out a rectangle's size and its object's local position from its settings and the nearest
 * rectangle above. The setters go through change(), which places the rectangle at once and then
 * those below if they are affected. `placedAt_` holds the position last given, so a move through
 * the transform shows as a difference and goes into the anchored position. settle() places again
 * and alone announces a new size.
 */
#include "lumenstage/scene/canvas/layout_rect.h"

#include <utility>

#include "lumenstage/scene/canvas/canvas_system.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Keeps products of nested settings far from overflow.
Vec2 heldInReach(Vec2 value) {
    constexpr float kReach = 1e7F;
    return glm::clamp(value, -kReach, kReach);
}

void pinTo(LayoutRect& rect, const Reader& anchor) {
    const Vec2 point = read<Vec2>(anchor);
    rect.setAnchorMin(point);
    rect.setAnchorMax(point);
    rect.setPivot(point);
}

}  // namespace

void LayoutRect::describe(ComponentType<LayoutRect>& type) {
    type.custom("anchor", &pinTo)
        .property("anchorMin", &LayoutRect::anchorMin, &LayoutRect::setAnchorMin)
        .property("anchorMax", &LayoutRect::anchorMax, &LayoutRect::setAnchorMax)
        .property("pivot", &LayoutRect::pivot, &LayoutRect::setPivot)
        .property("sizeDelta", &LayoutRect::sizeDelta, &LayoutRect::setSizeDelta)
        .property("anchoredPosition", &LayoutRect::anchoredPosition,
                  &LayoutRect::setAnchoredPosition);
}

Vec2 LayoutRect::anchoredPosition() const {
    // Placed at x = 100 with an anchored 30, then moved to 120 through the transform, this gives
    // 50.
    return anchoredPosition_ + (Vec2(transform().localPosition()) - placedAt_);
}

void LayoutRect::setOffsets(Vec2 min, Vec2 max) {
    // Goes first, since the next line reads the new delta. Offsets of 10 and -10 give a delta of
    // -20 and, with the pivot at 0.5, an anchored position of 0.
    setSizeDelta(max - min);
    setAnchoredPosition(min + sizeDelta_ * pivot_);
}

bool LayoutRect::contains(Vec2 localPoint) const {
    const Vec2 inside = localPoint - corner();
    // The left and bottom edges count as inside, the right and top ones do not, so a point on the
    // seam of two neighbours belongs to one.
    return inside.x >= 0 && inside.y >= 0 && inside.x < size_.x && inside.y < size_.y;
}

std::optional<Vec2> LayoutRect::pointUnder(const Ray& ray) const {
    const Vec3 scale = transform().worldScale();
    const std::optional<float> distance =
        Plane::through(transform().position(), transform().forward()).intersect(ray);
    if (!distance || scale.x == 0 || scale.y == 0) {
        return std::nullopt;
    }
    return Vec2(transform().toLocal(ray.pointAt(*distance)));
}

LayoutRect* LayoutRect::parentRect() const {
    return object().parent() ? object().parent()->findInParents<LayoutRect>() : nullptr;
}

void LayoutRect::settle() {
    if (place()) {
        placeBelow(object());
    }
    // However often the size changed since the last call, it is announced once; from 100 to 150
    // and back to 100, not at all.
    if (std::exchange(announcedSize_, size_) != size_) {
        onResized.invoke();
    }
}

void LayoutRect::wake() {
    scene().shared<CanvasSystem>();
    settle();
}

void LayoutRect::change(Vec2& setting, Vec2 value) {
    if (!isFinite(Vec3(value, 0))) {
        throw SceneError("The new rectangle of \"" + object().name() + "\" is not finite");
    }
    // Takes in any move made through the transform before the setting changes. Otherwise place()
    // would add that move on top of a newly set anchored position.
    anchoredPosition_ = anchoredPosition();
    placedAt_ = transform().localPosition();
    const bool changed = std::exchange(setting, heldInReach(value)) != setting;
    // A new pivot shifts the corner that the children are measured from, even when the size stays:
    // at a width of 100, going from 0.5 to 0 moves it from -50 to 0.
    if (place() || (changed && &setting == &pivot_)) {
        placeBelow(object());
    }
}

bool LayoutRect::place() {
    const LayoutRect* parent = parentRect();
    const Vec2 space = parent ? parent->size() : Vec2(0);
    const Vec2 origin = parent ? parent->corner() : Vec2(0);
    anchoredPosition_ = anchoredPosition();
    // In a parent 200 wide with a centred pivot, the origin is -100 and the default anchors and
    // pivot add 100, so the object lands on its anchored position.
    placedAt_ = origin + space * glm::mix(anchorMin_, anchorMax_, pivot_) + anchoredPosition_;
    transform().setLocalPosition(Vec3(placedAt_, transform().localPosition().z));
    const Vec2 size = heldInReach(space * (anchorMax_ - anchorMin_) + sizeDelta_);
    return std::exchange(size_, size) != size;
}

void LayoutRect::placeBelow(const SceneObject& object) {
    for (const auto& child : object.children()) {
        LayoutRect* rect = child->find<LayoutRect>();
        // An object without a rectangle is passed through, as those below it are tied to one
        // further up. A child of unchanged size ends the descent, since its own children move
        // along with it.
        if (!rect || rect->place()) {
            placeBelow(*child);
        }
    }
}

}  // namespace lumenstage
