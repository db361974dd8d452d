#pragma once

#include <optional>

#include "lumenstage/scene/canvas/controls.h"
#include "lumenstage/scene/canvas/pointer_trigger.h"
#include "lumenstage/scene/platform/input.h"

namespace lumenstage {

/// Turns one finger at a time into clicks and drags. A button is clicked when the finger that
/// landed on it lifts on it, unless a scroll area has taken the finger over in between.
class Pointer {
public:
    explicit Pointer(Scene& scene) : scene_(scene) {}

    /// Handles the touches of this frame.
    void step();

private:
    struct Gesture {
        int finger = 0;
        Vec2 start{0};
        Handle<SceneObject> touched;
        Handle<Button> button;
        Handle<DraggedControl> draggable;
        Handle<PointerTrigger> trigger;
        bool dragging = false;
    };

    void begin(const Touch& touch);
    void follow(Gesture& gesture, Vec2 screenPoint);
    void end(const Gesture& gesture, const Touch& touch);
    void raise(const Gesture& gesture, PointerEventKind kind, Vec2 screenPoint);
    void announceDragEnd(SceneObject* touched, Vec2 screenPoint);
    SceneObject* topmostAt(Vec2 screenPoint) const;

    Scene& scene_;
    std::optional<Gesture> gesture_;
};

}  // namespace lumenstage
