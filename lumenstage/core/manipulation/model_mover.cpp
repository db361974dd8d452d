/*
 * Each frame, `update` turns the touches into one of three states and compares it with the last
 * one. A change of state records where the object and the fingers are; the following frames
 * compute the pose from that record rather than adding up small steps, so errors don't accumulate.
 * One finger leads to `drag`, two to `followPlane` and `pinch`, and the animator is told when a
 * gesture begins and ends. `AnchorSetter` passes an on/off switch to one or more movers, while
 * `FloatingModelMover` only looks up a camera.
 */
#include "lumenstage/core/manipulation/model_mover.h"

#include <algorithm>
#include <cmath>

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/effects/projector.h"
#include "lumenstage/scene/physics/colliders.h"
#include "lumenstage/scene/physics/raycasts.h"
#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/raycasting_tools.h"

namespace lumenstage {
namespace {

constexpr float kReach = 30;
/// Below this a length is no measure to divide by.
constexpr float kNegligible = 1e-6F;

/// Clockwise on the screen, in degrees.
float angleOf(Vec2 difference) {
    // `atan2` counts counterclockwise in radians; the factor is 180 / pi with its sign turned. A
    // difference of (0, 1) gives -90.
    return std::atan2(difference.y, difference.x) * -57.29578F;
}

/// The finger, or the midpoint of the first two.
Vec2 focusOf(std::span<const Touch> touches) {
    // Needs at least one touch. Fingers beyond the second are ignored.
    return touches.size() == 1 ? touches[0].position
                               : (touches[0].position + touches[1].position) / 2.0F;
}

}  // namespace

void ModelMover::describe(ComponentType<ModelMover>& type) {
    type.field("minScale", &ModelMover::minScale)
        .field("maxScale", &ModelMover::maxScale)
        .field("active", &ModelMover::active)
        .field("proj", &ModelMover::proj)
        .ignored("layerMask")
        .operation("SetActive", &ModelMover::SetActive)
        .operation(
            "SetScales",
            +[](ModelMover& self, Vec2 limits) { self.SetScales(limits.x, limits.y); });
}

// Setting the field `active` directly stops `update` but leaves the colliders alone; only this
// method switches both.
void ModelMover::SetActive(bool isOn) {
    active = isOn;
    for (Collider* collider : object().findAll<Collider>()) {
        collider->setEnabled(isOn);
    }
}

void ModelMover::SetScales(float min, float max) {
    minScale = min;
    maxScale = max;
    // Each axis is clamped by itself: with limits 0.5 and 2, a scale of (0.25, 1, 3) becomes (0.5,
    // 1, 2). The maximum is applied last, so it wins if the limits are crossed.
    transform().setLocalScale(glm::min(glm::max(transform().localScale(), min), max));
}

void ModelMover::start() {
    anim_ = object().find<Animator>();
    currentCamera_ = Camera::first(scene());
}

void ModelMover::update() {
    if (!active) {
        return;
    }
    // Repeated while the handle is empty, for a camera that did not exist yet at `start`.
    if (!currentCamera_) {
        currentCamera_ = Camera::first(scene());
    }
    const std::span<const Touch> touches = platform().input.touches();
    // When frames are long, a gesture can begin with no empty frame since the last one.
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (state_ != TouchState::NoTouch && !touches.empty() && std::ranges::all_of(touches, isNew)) {
        // From `NoTouch`, `stateFor` tests the grab again, so the new fingers can't carry on the
        // old gesture from elsewhere on the screen. If they miss, the state stays `NoTouch` and
        // counts as unchanged below, which is why the animator is told here.
        state_ = TouchState::NoTouch;
        setManipulating(false);
    }
    const TouchState next = stateFor(touches);
    // Going from one finger to two or back is a change as well. The gesture is then recorded
    // afresh, so the object doesn't jump when the focus moves from a finger to the midpoint.
    const bool newlyChanged = std::exchange(state_, next) != next;

    if (state_ == TouchState::NoTouch) {
        if (newlyChanged) {
            setManipulating(false);
        }
    } else if (state_ == TouchState::OneTouch) {
        hasEverDragged = true;
        // The first frame of a gesture only records; movement starts with the next.
        newlyChanged ? beginGesture(focusOf(touches)) : drag(focusOf(touches));
    } else {
        hasEverScaled = true;
        const Vec2 difference = touches[0].position - touches[1].position;
        // Fingers on one point have no angle and no distance: the pinch begins once they part.
        if (newlyChanged || starting_.differenceMagnitude < kNegligible) {
            beginGesture(focusOf(touches));
            beginPinch(difference);
        } else {
            followPlane(focusOf(touches));
            pinch(difference);
        }
    }
}

// The grab is tested only on the way out of `NoTouch`, so fingers may leave the object during a
// gesture. As the test is repeated each frame, a finger that came down beside the object can also
// grab it by sliding onto it.
ModelMover::TouchState ModelMover::stateFor(std::span<const Touch> touches) const {
    if (touches.empty() || (state_ == TouchState::NoTouch && !isGrabbedBy(touches))) {
        return TouchState::NoTouch;
    }
    return touches.size() == 1 ? TouchState::OneTouch : TouchState::TwoTouch;
}

bool ModelMover::isGrabbedBy(std::span<const Touch> touches) const {
    // The first finger stands for the primary mouse button, which grabs whatever else is down.
    return isUnder(touches[0].position) || (touches.size() > 1 && isUnder(focusOf(touches)));
}

bool ModelMover::isUnder(Vec2 screenPoint) const {
    // Looks through all hits, not just the nearest, so something in front does not block the grab.
    // Colliders that belong to another object, even a child, don't count.
    return std::ranges::any_of(
        raycastAll(scene(), currentCamera_->rayThrough(screenPoint), kReach),
        [this](const RaycastHit& hit) { return &hit.collider->object() == &object(); });
}

void ModelMover::beginGesture(Vec2 screenPoint) {
    objStartingPosition_ = transform().position();
    // Keeps the object's origin from leaping to the finger. With the origin at (300, 400) and the
    // finger at (320, 410) the offset is (-20, -10); when the finger reaches (420, 410), the ray
    // goes through (400, 400).
    offsetFromDragToPosition_ =
        Vec2(currentCamera_->worldToScreen(objStartingPosition_)) - screenPoint;
    setManipulating(true);
}

void ModelMover::beginPinch(Vec2 difference) {
    // Only the x scale is kept, and `pinch` applies the result to all three axes, so pinching
    // makes the scale uniform.
    starting_ = {.rotation = transform().rotation(),
                 .touchAngle = angleOf(difference),
                 .differenceMagnitude = glm::length(difference),
                 .scale = transform().localScale().x,
                 .projOrth = proj ? proj->orthographicSize : 0,
                 .projPlane = proj ? proj->farClipPlane : 0};
}

bool ModelMover::followPlane(Vec2 screenPoint) {
    const Ray ray = currentCamera_->rayThrough(screenPoint + offsetFromDragToPosition_);
    Vec3 point(0);
    const bool found = RaycastingTools::RaycastForARPlanes(scene(), ray, currentPlane_, point);
    // In a pinch a miss restores only the position; turning and scaling go on.
    transform().setPosition(found ? point : objStartingPosition_);
    return found;
}

void ModelMover::drag(Vec2 screenPoint) {
    if (followPlane(screenPoint)) {
        const Vec3 position = transform().position();
        // Levels the object on the plane but keeps its heading. The point one step ahead is
        // projected onto a plane through the object: on a horizontal plane, a forward of (0, 0.6,
        // 0.8) from the origin gives the target (0, 0, 0.8).
        const Plane level = Plane::through(position, currentPlane_.normal);
        transform().lookAt(level.closestPoint(position + transform().forward()), level.normal);
    }
}

void ModelMover::pinch(Vec2 difference) {
    // Back to the starting rotation first, because the angle that follows is the whole turn since
    // the pinch began. From 10 to 40 degrees it is 30 on each frame that the fingers rest there.
    transform().setRotation(starting_.rotation);
    transform().rotate(kUp, angleOf(difference) - starting_.touchAngle);

    if (std::abs(starting_.scale) < kNegligible) {
        // No ratio leads from nothing to the least scale.
        transform().setLocalScale(Vec3(std::min(minScale, maxScale)));
        return;
    }
    const float spread = glm::length(difference) / starting_.differenceMagnitude;
    // The ratio is clamped, rather than the scale, so that the projector grows by the same factor
    // as the object. From scale 1 with a maximum of 2, fingers moving from 100 to 300 pixels apart
    // give a spread of 3 but a ratio of 2.
    const float ratio =
        std::min(maxScale / starting_.scale, std::max(minScale / starting_.scale, spread));
    transform().setLocalScale(Vec3(ratio * starting_.scale));
    if (proj) {
        proj->orthographicSize = ratio * starting_.projOrth;
        proj->farClipPlane = ratio * starting_.projPlane;
    }
}

void ModelMover::setManipulating(bool manipulating) const {
    if (anim_) {
        anim_->setBool("IsManipulating", manipulating);
    }
}

void AnchorSetter::describe(ComponentType<AnchorSetter>& type) {
    type.field("modelMover", &AnchorSetter::modelMover)
        .operation("SetModelMoverActive", &AnchorSetter::SetModelMoverActive);
}

void AnchorSetter::SetModelMoverActive(bool isActive) {
    // The scene is searched at each call, so movers added since the last one are included.
    for (ModelMover* mover :
         modelMover ? std::vector{modelMover.get()} : scene().findAll<ModelMover>()) {
        mover->SetActive(isActive);
    }
}

void FloatingModelMover::describe(ComponentType<FloatingModelMover>& type) {
    type.field("targetCamera", &FloatingModelMover::targetCamera)
        .field("targetCameraTransform", &FloatingModelMover::targetCameraTransform)
        .field("d", &FloatingModelMover::d)
        .field("requireHeld", &FloatingModelMover::requireHeld)
        .operation("AcquireCamera", &FloatingModelMover::AcquireCamera)
        .operation("Grab", &FloatingModelMover::Grab)
        .operation("LetGo", &FloatingModelMover::LetGo);
}

// Also called by `start`, so a camera set in the fields beforehand is replaced. Both fields are
// set together to keep them on the same camera.
void FloatingModelMover::AcquireCamera() {
    targetCamera = Camera::first(scene());
    targetCameraTransform = targetCamera->object();
}

}  // namespace lumenstage
