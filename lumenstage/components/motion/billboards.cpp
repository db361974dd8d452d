/*
 * Turns objects toward the viewer or a chosen target on each update. The three billboards ask
 * Camera::keepViewer for the viewer's camera and then limit the turn in different ways: by
 * clamping the tilt, by easing within a cone, or by pulling part of the way back. Angles are
 * wrapped before they are compared with a limit. LimitedBillboard and SuperBillboard also rely on
 * a starting direction, recorded when they are enabled or started.
 */
#include "lumenstage/components/motion/billboards.h"

#include <cmath>

#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kReferenceDistance = 100;
constexpr float kEasingPerFrame = 0.2F;
constexpr float kPullOfLimits = 0.33F;

/// Each angle within -180 to 180.
Vec3 wrapped(Vec3 degrees) {
    // Whole turns are taken off toward zero: 350 becomes -10, and -190 becomes 170. Exactly 180
    // and -180 both stay as they are.
    for (int axis = 0; axis < 3; ++axis) {
        while (std::abs(degrees[axis]) > 180) {
            degrees[axis] -= std::copysign(360.0F, degrees[axis]);
        }
    }
    return degrees;
}

/// Unlike std::clamp, this is defined for the negative limit that an author may give.
float limited(float angle, float limit) {
    // With a limit of 30, an angle of 50 gives 30. With a limit of -10 the bounds are reversed,
    // and the upper one wins, so the result is -10.
    return glm::clamp(angle, -limit, limit);
}

}  // namespace

void Billboard::describe(ComponentType<Billboard>& type) {
    type.field("ARCamera", &Billboard::ARCamera)
        .field("isUI", &Billboard::isUI)
        .field("maxXRotation", &Billboard::maxXRotation);
}

void Billboard::update() {
    Transform& own = transform();
    own.lookAt(Camera::keepViewer(scene(), ARCamera).position());
    if (isUI) {
        own.rotate(kUp, 180);
    }
    // Wrapped angles never pass 180, so from there on the limit has no effect and the conversion
    // is skipped. Below it the wrap matters: a tilt read as 350 would be clamped to 30 by a limit
    // of 30, while as -10 it stays.
    if (maxXRotation < 180) {
        Vec3 angles = wrapped(eulerAnglesOf(own.rotation()));
        angles.x = limited(angles.x, maxXRotation);
        own.setRotation(rotationFromEuler(angles));
    }
}

void LimitedBillboard::describe(ComponentType<LimitedBillboard>& type) {
    type.field("ARCamera", &LimitedBillboard::ARCamera)
        .field("isUI", &LimitedBillboard::isUI)
        .field("maxDeflection", &LimitedBillboard::maxDeflection)
        .operation("SetTargetPosition", &LimitedBillboard::SetTargetPosition);
}

void LimitedBillboard::SetTargetPosition() {
    startTargetPosition_ = transform().position() + kReferenceDistance * transform().forward();
}

void LimitedBillboard::update() {
    Transform& own = transform();
    const Vec3 toViewer = Camera::keepViewer(scene(), ARCamera).position() - own.position();
    const Vec3 facing =
        turnToward(startTargetPosition_, isUI ? -toViewer : toViewer, maxDeflection);
    // Kept because lookAt overwrites the rotation, which is then blended from here by a fifth of
    // the gap. A gap of 50 degrees shrinks to about 40, then about 32. The step is per frame, so
    // the easing is faster at higher frame rates.
    const Quat before = own.rotation();
    own.lookAt(own.position() + facing);
    own.setRotation(interpolateRotation(before, own.rotation(), kEasingPerFrame));
}

void SuperBillboard::describe(ComponentType<SuperBillboard>& type) {
    type.field("xLimit", &SuperBillboard::xLimit)
        .field("yLimit", &SuperBillboard::yLimit)
        .ignored("isUI");
}

void SuperBillboard::start() {
    startingEulers_ = wrapped(eulerAnglesOf(transform().rotation()));
}

void SuperBillboard::update() {
    Transform& own = transform();
    own.lookAt(Camera::keepViewer(scene(), cameraTransform_).position());
    // The difference of two angles can pass 180 again, so it is wrapped as well: from a start of
    // 170 to -170 is -340, which is really a turn of 20.
    Vec3 turn = wrapped(eulerAnglesOf(own.rotation()) - startingEulers_);
    turn.x = limited(turn.x, static_cast<float>(xLimit));
    turn.y = limited(turn.y, static_cast<float>(yLimit));
    const Quat withinLimits = rotationFromEuler(startingEulers_ + turn);
    // Within the limits both rotations agree and nothing changes. With yLimit at 30, a turn of 90
    // is drawn back by a third of the excess 60, to about 70. The lookAt above starts afresh each
    // frame, so the pull does not add up. Roll has no limit.
    own.setRotation(interpolateRotation(own.rotation(), withinLimits, kPullOfLimits));
}

void Looker::describe(ComponentType<Looker>& type) {
    type.field("useVectors", &Looker::useVectors)
        .field("useUp", &Looker::useUp)
        .field("targetPosition", &Looker::targetPosition)
        .field("optionalUpPosition", &Looker::optionalUpPosition)
        .field("targetTransform", &Looker::targetTransform)
        .field("optionalUpTransform", &Looker::optionalUpTransform);
}

void Looker::update() {
    Transform& own = transform();
    if (useVectors) {
        own.lookAt(targetPosition, useUp ? optionalUpPosition : kUp);
    } else {
        // The up object gives a direction, measured from this object to it, whereas
        // optionalUpPosition is used as it stands. Only the chosen pair is read, so with
        // useVectors set both handles may stay empty.
        own.lookAt(targetTransform->transform().position(),
                   useUp ? optionalUpTransform->transform().position() - own.position() : kUp);
    }
}

}  // namespace lumenstage
