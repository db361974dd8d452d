/*
 * Stores a local pose and works out the world pose on demand. A setter that changes something
 * calls markMoved(), which raises the revision of the whole subtree; world() recomputes its cached
 * value, through the parents, once the revision has moved on. The world-space setters convert to
 * local values and go through the local setters, so they share their checks.
 */
#include "lumenstage/scene/objects/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {
namespace {

void refuseUnless(bool finite, const char* what, const SceneObject& object) {
    if (!finite) {
        throw SceneError(std::string("The new ") + what + " of \"" + object.name() +
                         "\" is not finite");
    }
}

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
    refuseUnless(isFinite(position), "position", object_);
    // An equal value leaves the revision alone, so copies kept elsewhere stay valid.
    if (position != localPosition_) {
        localPosition_ = position;
        markMoved();
    }
}

void Transform::setLocalRotation(Quat rotation) {
    // One test covers all four parts, as a NaN or infinity in any of them carries through to the
    // sum of squares.
    refuseUnless(std::isfinite(glm::dot(rotation, rotation)), "rotation", object_);
    if (rotation != localRotation_) {
        // Other methods use the conjugate as the inverse, which holds only for unit quaternions.
        localRotation_ = glm::normalize(rotation);
        markMoved();
    }
}

void Transform::setLocalScale(Vec3 scale) {
    refuseUnless(isFinite(scale), "scale", object_);
    if (scale != localScale_) {
        localScale_ = scale;
        markMoved();
    }
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent()->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    if (!nearlyEqual(target, position())) {
        setRotation(rotationLookingAlong(target - position(), up));
    }
}

void Transform::rotate(Vec3 localAxis, float degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would use the
    // parent's.
    setLocalRotation(localRotation_ * rotationAbout(localAxis, degrees));
}

Vec3 Transform::toWorld(Vec3 localPoint) const {
    return Vec3(localToWorld() * glm::vec4(localPoint, 1));
}

Bounds Transform::toWorld(const Bounds& localBounds) const {
    const Vec3 center = toWorld(localBounds.center());
    // Adds up how far each local half-extent reaches along the world axes. A box of size (2, 4, 2)
    // turned 90 degrees about z gets the reach (2, 1, 1).
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        reach += glm::abs(Vec3(localToWorld()[axis])) * localBounds.size()[axis] * 0.5F;
    }
    return {center - reach, center + reach};
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    // Undoes the hierarchy from the top down, at each level position, then rotation, then scale.
    // Without a matrix inverse, an axis of scale 0 does no harm to the others.
    const Vec3 inParent = parent() ? parent()->toLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = localScale_[axis] == 0 ? 0 : point[axis] / localScale_[axis];
    }
    return point;
}

const Transform* Transform::parent() const {
    return object_.parent() ? &object_.parent()->transform() : nullptr;
}

const Transform::World& Transform::world() const {
    // The revision starts at 1 and the cached one at 0, so the first call computes.
    if (worldRevision_ == revision_) {
        return world_;
    }
    glm::mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= localScale_[axis];
    }
    local[3] = glm::vec4(localPosition_, 1);

    world_ = {local, localRotation_, localScale_};
    if (parent()) {
        const World& above = parent()->world();
        // Rotation and scale are multiplied up separately, because a skewed matrix no longer
        // yields them.
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
    }
    worldRevision_ = revision_;
    return world_;
}

void Transform::markMoved() {
    // Raised even if the cache is already stale, since others compare revisions too.
    ++revision_;
    hasChanged = true;
    for (const auto& child : object_.children()) {
        child->transform().markMoved();
    }
}

}  // namespace lumenstage
