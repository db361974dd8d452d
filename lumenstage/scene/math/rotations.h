#pragma once

#include "lumenstage/scene/math/vectors.h"

// Angles are in degrees. Every function gives a finite answer for zero and parallel directions.
namespace lumenstage {

/// A turn about `axis`; a zero axis gives no rotation.
Quat rotationAbout(Vec3 axis, float degrees);

/// Turns about z, then x, then y.
Quat rotationFromEuler(Vec3 degrees);

/// The inverse of rotationFromEuler, with each angle from 0 up to 360.
Vec3 eulerAnglesOf(Quat rotation);

/// The rotation whose forward axis is `forward` and whose up axis is as near to `up` as can be.
Quat rotationLookingAlong(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction into another.
Quat rotationBetween(Vec3 from, Vec3 to);

/// Spherical interpolation the short way round, with `weight` held within 0 to 1.
Quat interpolateRotation(Quat from, Quat to, float weight);

/// From 0 to 180.
float angleBetween(Vec3 a, Vec3 b);

/// `from` turned toward the direction `to` by at most `maxDegrees`, its length unchanged.
Vec3 turnToward(Vec3 from, Vec3 to, float maxDegrees);

}  // namespace lumenstage
