#pragma once

#include <optional>

#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

/// A place and a bearing, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    Pose relativeTo(const Pose& parent) const {
        const Quat back = glm::conjugate(parent.rotation);
        return {back * (position - parent.position), back * rotation};
    }

    bool operator==(const Pose&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

/// The points p for which dot(normal, p) + distance is 0. A plane that was never set meets no ray.
struct Plane {
    Vec3 normal{0};
    float distance = 0;

    static Plane through(Vec3 point, Vec3 normal) { return {normal, -glm::dot(normal, point)}; }

    /// How far along the ray the plane is met, if that is ahead of the ray's origin.
    std::optional<float> intersect(const Ray& ray) const {
        const float approach = glm::dot(normal, ray.direction);
        if (std::abs(approach) < 1e-7F) {
            return std::nullopt;
        }
        const float along = -(glm::dot(normal, ray.origin) + distance) / approach;
        return along > 0 ? std::optional(along) : std::nullopt;
    }

    Vec3 closestPoint(Vec3 point) const {
        return point - normal * (glm::dot(normal, point) + distance);
    }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds at(Vec3 point) { return {point, point}; }

    Vec3 size() const { return max - min; }
    Vec3 center() const { return (min + max) * 0.5F; }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }

    void enclose(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void enclose(const Bounds& other) {
        enclose(other.min);
        enclose(other.max);
    }
};

}  // namespace lumenstage
