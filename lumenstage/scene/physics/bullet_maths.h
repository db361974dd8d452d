/*
 * Converts vectors and poses between the scene's types and Bullet's, part by part, with no change
 * of axes or units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "lumenstage/scene/math/geometry.h"

// For the source files of this folder only: no other header includes Bullet.
namespace lumenstage {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform toBullet(const Pose& pose) {
    const Quat turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    const glm::vec4 parts(turn.x(), turn.y(), turn.z(), turn.w());
    // Quat takes w first, while btQuaternion takes it last. Mixing up the order would still
    // compile but give another turn.
    return {fromBullet(transform.getOrigin()), Quat(parts.w, parts.x, parts.y, parts.z)};
}

}  // namespace lumenstage
