#pragma once

#include "lumenstage/scene/canvas/controls.h"

namespace lumenstage {

/// A window onto a larger child that a finger drags and flings. Nothing below it is drawn or
/// touched outside its rectangle.
class ScrollArea : public DraggedControl {
public:
    static void describe(ComponentType<ScrollArea>& type);

    /// Of the content, in units a second.
    Vec2 velocity() const { return velocity_; }

    bool grabsAtOnce() const override { return false; }
    void beginDrag(Vec2 point) override;
    void drag(Vec2 point) override;
    void endDrag() override;

    Handle<LayoutRect> content;
    bool horizontal = true;
    bool vertical = true;
    /// Whether the content glides on when the finger lifts.
    bool inertia = true;
    /// Whether dragging and gliding stop at the content's edges.
    bool clamped = true;
    /// Raised in every frame in which the content has moved or its velocity has changed.
    Event<> onValueChanged;

private:
    void lateUpdate() override;
    void onDisable() override;

    /// Moves the content as far as it may go, and returns how far that was.
    Vec2 scrollBy(Vec2 distance);
    void glide(float seconds);

    bool dragging_ = false;
    Vec2 grabbedAt_{0};
    Vec2 contentWhenGrabbed_{0};
    Vec2 fingerAt_{0};
    Vec2 draggedThisFrame_{0};
    Vec2 velocity_{0};
    Vec2 announcedPosition_{0};
    Vec2 announcedVelocity_{0};
};

}  // namespace lumenstage
