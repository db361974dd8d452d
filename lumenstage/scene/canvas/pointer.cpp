/*
 * Turns a frame's touches into presses, clicks and drags on the canvases. One finger at a time
 * holds the gesture, and others are passed over until it is done. The object it lands on settles
 * which button, dragged control and trigger take part. Each touch of that finger updates the drag
 * and the pressed state first, and a touch that is over then finishes the gesture from that state.
 */
#include "lumenstage/scene/canvas/pointer.h"

#include <utility>

#include "lumenstage/scene/canvas/hit_test.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

/// In pixels. A finger that moves less is still tapping.
constexpr float kDragThreshold = 10;

template <class T>
T* nearestUsable(const SceneObject* object) {
    // Starts at the object itself and climbs, so a finger on a button's text finds the button. An
    // unusable control is skipped for a usable one further up, and a null start gives null.
    for (; object; object = object->parent()) {
        if (T* control = object->find<T>(); control && control->isUsable()) {
            return control;
        }
    }
    return nullptr;
}

std::optional<Vec2> pointOn(const Control& control, Vec2 screenPoint) {
    const Canvas* canvas = control.object().findInParents<Canvas>();
    const std::optional<Ray> ray = canvas ? canvas->rayThrough(screenPoint) : std::nullopt;
    return ray ? control.rect().pointUnder(*ray) : std::nullopt;
}

}  // namespace

void Pointer::step() {
    for (const Touch& touch : scene_.platform().input.touches()) {
        // A new touch goes on to the next check in the same pass, so a control that grabs at once
        // can begin its drag in this frame.
        if (!gesture_ && touch.phase == TouchPhase::Began) {
            begin(touch);
        }
        if (gesture_ && gesture_->finger == touch.id) {
            follow(*gesture_, touch.position);
            if (touch.isOver()) {
                // The gesture is cleared before its handlers run on the value taken out, so a
                // later touch in this list can already begin another.
                end(*std::exchange(gesture_, std::nullopt), touch);
            }
        }
    }
}

void Pointer::begin(const Touch& touch) {
    // A finger that lands on nothing starts no gesture, and sliding onto a control afterwards does
    // not start one either.
    if (SceneObject* touched = topmostAt(touch.position)) {
        gesture_ = Gesture{touch.id,
                           touch.position,
                           touched,
                           nearestUsable<Button>(touched),
                           nearestUsable<DraggedControl>(touched),
                           touched->findInParents<PointerTrigger>()};
        raise(*gesture_, PointerEventKind::Down, touch.position);
    }
}

void Pointer::follow(Gesture& gesture, Vec2 screenPoint) {
    // Asked on every touch, so a control that is switched off in mid-drag gets no points while it
    // is off.
    if (gesture.draggable && gesture.draggable->isUsable()) {
        DraggedControl& control = *gesture.draggable;
        const std::optional<Vec2> point = pointOn(control, screenPoint);
        // Measured from where the finger landed, not from its last place: two moves of 6 pixels
        // the same way make 12 and start a drag.
        const bool hasMoved = glm::distance(screenPoint, gesture.start) >= kDragThreshold;
        if (point && gesture.dragging) {
            scene_.guard(control, [&] { control.drag(*point); });
        } else if (point && (hasMoved || control.grabsAtOnce())) {
            gesture.dragging = true;
            scene_.guard(control, [&] { control.beginDrag(*point); });
        }
    }
    if (gesture.button) {
        // Once a drag has begun, the button stays released for the rest of the gesture. Without a
        // drag, sliding off releases it and sliding back presses it again.
        gesture.button->pressed =
            !gesture.dragging &&
            nearestUsable<Button>(topmostAt(screenPoint)) == gesture.button.get();
    }
}

void Pointer::end(const Gesture& gesture, const Touch& touch) {
    raise(gesture, PointerEventKind::Up, touch.position);
    // A click needs the finger to lift, undragged, over something that leads to the same trigger.
    // A touch that is over in another phase gets its Up but no click.
    if (gesture.trigger && !gesture.dragging && touch.phase == TouchPhase::Ended) {
        const SceneObject* under = topmostAt(touch.position);
        if (under && under->findInParents<PointerTrigger>() == gesture.trigger.get()) {
            raise(gesture, PointerEventKind::Click, touch.position);
        }
    }
    // The exchange stands before the phase check, so `pressed` is cleared however the touch came
    // to its end.
    if (gesture.button && std::exchange(gesture.button->pressed, false) &&
        touch.phase == TouchPhase::Ended) {
        scene_.guard(*gesture.button, [&] { gesture.button->click(); });
    }
    if (gesture.dragging && gesture.draggable) {
        gesture.draggable->endDrag();
        // Starting where the finger landed also reaches listeners between that object and the
        // control. If that object is gone, the control's own takes its place.
        announceDragEnd(gesture.touched ? gesture.touched.get() : &gesture.draggable->object(),
                        touch.position);
    }
}

void Pointer::raise(const Gesture& gesture, PointerEventKind kind, Vec2 screenPoint) {
    if (gesture.trigger && gesture.trigger->isActiveAndEnabled()) {
        scene_.guard(*gesture.trigger, [&] { gesture.trigger->raise(kind, {screenPoint}); });
    }
}

void Pointer::announceDragEnd(SceneObject* touched, Vec2 screenPoint) {
    for (; touched; touched = touched->parent()) {
        for (Component* component : touched->findAll<Component>()) {
            // DragEndListener is not a Component, so each component is asked at run time whether
            // it is one too. The climb goes on to the root, past the first listener found.
            auto* listener = dynamic_cast<DragEndListener*>(component);
            if (listener && component->isActiveAndEnabled()) {
                scene_.guard(*component, [&] { listener->OnEndDrag({screenPoint}); });
            }
        }
    }
}

SceneObject* Pointer::topmostAt(Vec2 screenPoint) const {
    const std::vector<SceneObject*> hits = canvasObjectsAt(scene_, screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace lumenstage
