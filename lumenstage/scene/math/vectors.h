#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lumenstage {

// The axes are x right, y up and z forward. Screen points are pixels from the bottom left.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// Red, green, blue (sRGB) and alpha, each from 0 to 1.
using Color = glm::vec4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float squaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// The unit vector in the same direction, or zero for a vector too short to have one.
template <class Vector>
Vector normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector(0);
}

inline bool isFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

inline bool nearlyEqual(Vec3 a, Vec3 b) {
    return squaredLength(a - b) < 1e-10F;
}

}  // namespace lumenstage
