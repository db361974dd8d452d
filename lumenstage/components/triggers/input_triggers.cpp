/*
 * Polls touches and keys in update() and completes events from them. TapAction answers a lifted
 * finger with a raycast. The swipe classes share SwipeAction::update(), which remembers where the
 * first touch began and, when it ends, hands the offset to the subclass's accepts() to judge
 * direction and length. KeyListenerAction just asks whether its key was pressed.
 */
#include "lumenstage/components/triggers/input_triggers.h"

#include <cmath>

#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/raycasting_tools.h"

namespace lumenstage {

void TapAction::describe(ComponentType<TapAction>& type) {
    type.field("Event", &TapAction::Event)
        .field("CastThroughObstacles", &TapAction::CastThroughObstacles)
        .field("AllowGUIIntersections", &TapAction::AllowGUIIntersections)
        .field("AllowPhysicsIntersections", &TapAction::AllowPhysicsIntersections)
        .field("layerMask", &TapAction::layerMask)
        .field("ExternalTapObject", &TapAction::ExternalTapObject)
        .field("eventCamera", &TapAction::eventCamera)
        .operation("Complete", &TapAction::Complete);
}

void TapAction::update() {
    const std::span<const Touch> touches = platform().input.touches();
    // Tested first, so that the raycast runs only on a lift. A finger that lifts while another is
    // down makes two touches and no tap.
    if (touches.size() != 1 || touches[0].phase != TouchPhase::Ended) {
        return;
    }
    Camera& camera = Camera::keepFirst(scene(), eventCamera);
    // The field itself is overwritten, so clearing the mask cannot be used to switch the tap off.
    if (layerMask.bits == 0) {
        layerMask = kAllLayers;
    }
    const SceneObject& target = ExternalTapObject ? *ExternalTapObject : object();
    if (RaycastingTools::RaycastForAnything(touches[0].position, target, layerMask, &camera,
                                            CastThroughObstacles, AllowGUIIntersections,
                                            AllowPhysicsIntersections)) {
        Event.Complete();
    }
}

void SwipeAction::describe(ComponentType<SwipeAction>& type) {
    type.field("OnSwipe", &SwipeAction::OnSwipe).field("threshold", &SwipeAction::threshold);
}

void SwipeAction::update() {
    if (platform().input.touches().empty()) {
        return;
    }
    const Touch& touch = platform().input.touches().front();
    if (touch.phase == TouchPhase::Began) {
        // Kept across frames, because the touch that ends the swipe is read with its last position
        // only.
        startingPosition_ = touch.position;
    } else if (touch.phase == TouchPhase::Ended && accepts(touch.position - startingPosition_)) {
        OnSwipe.Complete();
    }
}

void ScreenSpaceSwipeAction::describe(ComponentType<ScreenSpaceSwipeAction>& type) {
    type.inherits<SwipeAction>().field("direction", &ScreenSpaceSwipeAction::direction);
}

// With Up and a threshold of 50, a swipe of (30, 80) is accepted, as 80 exceeds both 30 and 50.
// (80, 80) fails because a tie does not lead, and (10, 40) because it is too short. Down and Left
// negate their axis so that `along` is positive for them too.
bool ScreenSpaceSwipeAction::accepts(Vec2 swipe) const {
    const auto leads = [this](float along, float across) {
        return along > std::abs(across) && along > threshold;
    };
    switch (direction) {
        case SwipeDirection::Up:
            return leads(swipe.y, swipe.x);
        case SwipeDirection::Down:
            return leads(-swipe.y, swipe.x);
        case SwipeDirection::Left:
            return leads(-swipe.x, swipe.y);
        case SwipeDirection::Right:
            return leads(swipe.x, swipe.y);
    }
    // Reached when `direction` holds a number outside the enum; no swipe is accepted then.
    return false;
}

void TransformsSwipeAction::describe(ComponentType<TransformsSwipeAction>& type) {
    type.inherits<SwipeAction>()
        .field("StartTransform", &TransformsSwipeAction::StartTransform)
        .field("EndTransform", &TransformsSwipeAction::EndTransform)
        .field("ARCamera", &TransformsSwipeAction::ARCamera);
}

void TransformsSwipeAction::update() {
    if (!platform().input.touches().empty()) {
        // accepts() is const and dereferences ARCamera, so the handle must be filled before the
        // base class can call it.
        Camera::keepFirst(scene(), ARCamera);
        SwipeAction::update();
    }
}

bool TransformsSwipeAction::accepts(Vec2 swipe) const {
    constexpr float kCosineOf60Degrees = 0.5F;
    // Worked out anew for each swipe, so the axis follows the objects and the camera as they move.
    const Vec2 axis(ARCamera->worldToScreen(EndTransform->transform().position()) -
                    ARCamera->worldToScreen(StartTransform->transform().position()));
    // The dot product of two unit vectors is the cosine of their angle. For an axis pointing
    // right, a swipe of (60, 60) gives about 0.71 and passes; (30, 60) gives about 0.45 and fails,
    // though it is 67 pixels long.
    return glm::dot(normalized(swipe), normalized(axis)) > kCosineOf60Degrees &&
           glm::length(swipe) > threshold;
}

void KeyListenerAction::describe(ComponentType<KeyListenerAction>& type) {
    type.field("onPress", &KeyListenerAction::onPress)
        .field("KeyCode", &KeyListenerAction::KeyCode);
}

void KeyListenerAction::update() {
    if (platform().input.wasPressed(KeyCode)) {
        onPress.invoke();
    }
}

}  // namespace lumenstage
