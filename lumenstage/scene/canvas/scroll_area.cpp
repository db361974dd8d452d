/*
 * Moves a content rectangle after a finger and lets it glide on after release. drag() moves the
 * content at once and adds up the finger's travel, which lateUpdate() turns into a smoothed
 * velocity; after endDrag() that velocity drives glide(). Both ways go through scrollBy(), which
 * applies the edges and the enabled axes.
 */
#include "lumenstage/scene/canvas/scroll_area.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// The share of its velocity that a glide keeps after a second.
constexpr float kKeptEachSecond = 0.1F;
constexpr float kRestingSpeed = 2;
/// A finger's speed is averaged over about this many seconds.
constexpr float kSmoothingTime = 0.06F;

}  // namespace

void ScrollArea::describe(ComponentType<ScrollArea>& type) {
    type.inherits<Control>()
        .field("content", &ScrollArea::content)
        .field("horizontal", &ScrollArea::horizontal)
        .field("vertical", &ScrollArea::vertical)
        .field("inertia", &ScrollArea::inertia)
        .field("clamped", &ScrollArea::clamped)
        .field("onValueChanged", &ScrollArea::onValueChanged);
}

void ScrollArea::beginDrag(Vec2 point) {
    contentWhenGrabbed_ = content->anchoredPosition();
    grabbedAt_ = fingerAt_ = point;
    velocity_ = Vec2(0);
    dragging_ = true;
}

void ScrollArea::drag(Vec2 point) {
    draggedThisFrame_ += (point - std::exchange(fingerAt_, point)) * Vec2(horizontal, vertical);
    // Aims from where the drag began, not from the last step. If the content stops at an edge
    // after 60 units while the finger goes on to 100, it stays there until the finger is back
    // within 60.
    scrollBy(contentWhenGrabbed_ + point - grabbedAt_ - content->anchoredPosition());
}

void ScrollArea::endDrag() {
    dragging_ = false;
    if (!inertia) {
        velocity_ = Vec2(0);
    }
}

void ScrollArea::lateUpdate() {
    // Emptied before the early return, so that travel does not pile up while there is no content.
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    const float seconds = clock().frameTime();
    if (!content) {
        return;
    }
    if (dragging_ && seconds > 0) {
        // A frame of 0.015 s moves the velocity a quarter of the way to the finger's speed, and
        // one of 0.06 s or more replaces it. A finger that rests before lifting thus loses its
        // fling.
        velocity_ =
            glm::mix(velocity_, dragged / seconds, std::min(seconds / kSmoothingTime, 1.0F));
    } else if (!dragging_ && velocity_ != Vec2(0)) {
        glide(seconds);
    }
    const Vec2 position = content->anchoredPosition();
    if (position != announcedPosition_ || velocity_ != announcedVelocity_) {
        announcedPosition_ = position;
        announcedVelocity_ = velocity_;
        onValueChanged.invoke();
    }
}

void ScrollArea::onDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

Vec2 ScrollArea::scrollBy(Vec2 distance) {
    if (clamped) {
        const Vec2 corner = rect().corner();
        const Vec2 contentCorner =
            transform().toLocal(content->transform().toWorld(Vec3(content->corner(), 0)));
        const Vec2 toFirstEdge = corner - contentCorner;
        // On one axis, a window from 0 to 100 over content from -50 to 250 gives 50 and -150, so
        // the move is held within -150 to 50. The zeros below keep the lower bound from passing
        // the upper one when the content is smaller than the window.
        const Vec2 toLastEdge = toFirstEdge + rect().size() - content->size();
        distance =
            glm::clamp(distance, glm::min(toLastEdge, Vec2(0)), glm::max(toFirstEdge, Vec2(0)));
    }
    distance *= Vec2(horizontal, vertical);
    content->setAnchoredPosition(content->anchoredPosition() + distance);
    return distance;
}

void ScrollArea::glide(float seconds) {
    // The power makes the decay independent of the frame rate: two half-second frames keep as much
    // as one whole second.
    velocity_ *= std::pow(kKeptEachSecond, seconds);
    const Vec2 wanted = velocity_ * seconds;
    const Vec2 gone = scrollBy(wanted);
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that scrollBy() cut short stops here, while the other may glide on.
        if (gone[axis] != wanted[axis] || std::abs(velocity_[axis]) < kRestingSpeed) {
            velocity_[axis] = 0;
        }
    }
}

}  // namespace lumenstage
