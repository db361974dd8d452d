/*
 * Builds, combines and takes apart rotations on top of normalized(), which gives zero for a vector
 * too short to have a direction. That zero is what the functions test for, falling back to no
 * rotation or another axis instead of dividing by nothing. Most directions pass through
 * turningAxis and angleBetween, whose results rotationAbout joins.
 */
#include "lumenstage/scene/math/rotations.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace lumenstage {
namespace {

/// An axis about which one unit vector turns into another, also when they are opposite.
Vec3 turningAxis(Vec3 from, Vec3 to) {
    const Vec3 axis = normalized(glm::cross(from, to));
    if (axis != Vec3(0)) {
        return axis;
    }
    // Parallel vectors have no cross product, so any perpendicular axis will do. The helper axis
    // is chosen to lie well away from `from`.
    return normalized(glm::cross(from, std::abs(from.x) < 0.9F ? kRight : kUp));
}

float toFullTurn(float radians) {
    const float degrees = glm::degrees(radians);
    constexpr float kRoundingNoise = 1e-4F;
    // -90 becomes 270, while -0.00001 becomes 0 rather than almost 360.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

Quat rotationAbout(Vec3 axis, float degrees) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat rotationFromEuler(Vec3 degrees) {
    // The rightmost factor acts first. eulerAnglesOf relies on this order.
    return rotationAbout(kUp, degrees.y) * rotationAbout(kRight, degrees.x) *
           rotationAbout(kForward, degrees.z);
}

Vec3 eulerAnglesOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    // The cosine of the pitch. Near 0 the forward axis no longer tells the yaw.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = toFullTurn(std::atan2(-forward.y, level));
    if (level < 1e-4F) {
        // Looking straight up or down, yaw and roll turn about the same axis.
        return {pitch, toFullTurn(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, toFullTurn(std::atan2(forward.x, forward.z)),
            toFullTurn(std::atan2(right.y, up.y))};
}

Quat rotationLookingAlong(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    const Vec3 x = normalized(glm::cross(normalized(up), z));
    // Forward is zero or parallel to up, so up cannot settle the roll.
    if (x == Vec3(0)) {
        return rotationBetween(kForward, z);
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    return rotationAbout(turningAxis(normalized(from), normalized(to)), angleBetween(from, to));
}

Quat interpolateRotation(Quat from, Quat to, float weight) {
    return glm::normalize(glm::slerp(from, to, std::clamp(weight, 0.0F, 1.0F)));
}

float angleBetween(Vec3 a, Vec3 b) {
    const Vec3 from = normalized(a);
    const Vec3 to = normalized(b);
    if (from == Vec3(0) || to == Vec3(0)) {
        return 0;
    }
    // Unlike an arc cosine, this stays precise near 0 and 180 and tolerates a dot product rounded
    // past 1.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Vec3 turnToward(Vec3 from, Vec3 to, float maxDegrees) {
    const Vec3 axis = turningAxis(normalized(from), normalized(to));
    // With a limit of 30, directions 90 apart close by 30, and those 20 apart meet exactly.
    return rotationAbout(axis, std::min(angleBetween(from, to), maxDegrees)) * from;
}

}  // namespace lumenstage
