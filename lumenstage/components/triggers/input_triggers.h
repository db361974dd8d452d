#pragma once

#include <array>
#include <string>

#include "lumenstage/components/events/nc_event.h"
#include "lumenstage/scene/drawing/camera.h"

namespace lumenstage {

/// Completes an event when the only finger on the screen lifts over the object, however long it was
/// down and wherever it began.
class TapAction : public Component {
public:
    static void describe(ComponentType<TapAction>& type);

    void Complete() { Event.Complete(); }

    NCEvent Event;
    bool CastThroughObstacles = true;
    bool AllowGUIIntersections = true;
    bool AllowPhysicsIntersections = true;
    /// No layer at all stands for every layer.
    LayerMask layerMask;
    /// What is to be tapped, if not the component's own object.
    Handle<SceneObject> ExternalTapObject;
    Handle<Camera> eventCamera;

private:
    void update() override;
};

/// Completes an event when the first finger on the screen makes a swipe that the class accepts.
class SwipeAction : public Component {
public:
    static void describe(ComponentType<SwipeAction>& type);

    NCEvent OnSwipe;
    /// In pixels.
    float threshold = 50;

protected:
    void update() override;

private:
    /// `swipe` leads from where the finger came down to where it lifted.
    virtual bool accepts(Vec2 swipe) const = 0;

    Vec2 startingPosition_{0};
};

enum class SwipeDirection { Up, Down, Left, Right };
constexpr auto namesOf(SwipeDirection) {
    return std::array{"Up", "Down", "Left", "Right"};
}
void acceptsAnyNumber(SwipeDirection);

/// Accepts a swipe that goes farther in its direction than across it.
class ScreenSpaceSwipeAction : public SwipeAction {
public:
    static void describe(ComponentType<ScreenSpaceSwipeAction>& type);

    SwipeDirection direction = SwipeDirection::Up;

private:
    bool accepts(Vec2 swipe) const override;
};

/// Accepts a swipe within 60 degrees of the way from one object to another, as the camera sees it.
class TransformsSwipeAction : public SwipeAction {
public:
    static void describe(ComponentType<TransformsSwipeAction>& type);

    Handle<SceneObject> StartTransform;
    Handle<SceneObject> EndTransform;
    Handle<Camera> ARCamera;

private:
    void update() override;
    bool accepts(Vec2 swipe) const override;
};

class KeyListenerAction : public Component {
public:
    static void describe(ComponentType<KeyListenerAction>& type);

    Event<> onPress;
    /// The name on the key's cap, such as "Space".
    std::string KeyCode;

private:
    void update() override;
};

}  // namespace lumenstage
