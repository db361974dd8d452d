#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "lumenstage/scene/math/geometry.h"

class btCollisionShape;
class btConvexShape;

namespace lumenstage {

class Mesh;

/// What a collider looks like at its object's present scale.
struct ColliderForm {
    enum class Kind { Nothing, Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Nothing;
    /// Half the size along each axis. For a mesh, its scale.
    Vec3 extents{0};
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t meshRevision = 0;

    bool operator==(const ColliderForm&) const = default;
};

/// Bullet's shapes for one form, made when they are first needed. A new form gives new shapes and
/// leaves the old ones to the bodies that still use them.
class ColliderShape {
public:
    void setForm(ColliderForm form);
    bool isEmpty() const { return form_.kind == ColliderForm::Kind::Nothing; }

    // None of the following is for an empty shape.
    /// The exact shape, which for a mesh can only stand still.
    std::shared_ptr<btCollisionShape> surface();
    /// A shape that has an inside and can move: for a mesh, its convex hull.
    std::shared_ptr<btConvexShape> solid();

    /// How far from `from` the line to `to` meets the surface, as a fraction of its length.
    std::optional<double> intersect(const Pose& pose, Vec3 from, Vec3 to);
    Vec3 closestPoint(const Pose& pose, Vec3 point);

private:
    struct Triangles;

    ColliderForm form_;
    std::shared_ptr<btCollisionShape> surface_;
    std::shared_ptr<btConvexShape> solid_;
    /// Unscaled, so that it outlasts a pinch.
    std::shared_ptr<Triangles> triangles_;
};

}  // namespace lumenstage
