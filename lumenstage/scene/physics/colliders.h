#pragma once

#include <memory>
#include <optional>

#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/physics/collider_shape.h"

namespace lumenstage {

/// A volume that rays hit and rigid bodies bump into while it is enabled. It moves, turns and
/// scales with its object, and every query sees it where it is at that moment.
class Collider : public Component {
public:
    static void describe(ComponentType<Collider>& type);

    /// The box around it, in the world.
    virtual Bounds bounds() const = 0;
    /// The point itself when that is inside. Of a mesh, the convex hull counts.
    std::optional<Vec3> closestPoint(Vec3 point) const;
    /// How far along the ray it is hit. A ray that starts inside hits a mesh, but nothing else.
    std::optional<float> intersect(const Ray& ray, float maxDistance) const;

    // For the simulation.
    Pose pose() const;
    /// Null when there is nothing to hit.
    ColliderShape* shape() const;

    /// In the object's space.
    Vec3 center{0};
    /// Bodies pass through a trigger; rays and the trigger components still find it.
    bool isTrigger = false;

private:
    virtual ColliderForm form() const = 0;

    mutable ColliderShape shape_;
};

class BoxCollider : public Collider {
public:
    static void describe(ComponentType<BoxCollider>& type);

    Bounds bounds() const override;

    Vec3 size{1};

private:
    ColliderForm form() const override;
};

/// Stays round under an uneven scale, of which the largest axis counts.
class SphereCollider : public Collider {
public:
    static void describe(ComponentType<SphereCollider>& type);

    Bounds bounds() const override;

    float radius = 0.5F;

private:
    ColliderForm form() const override;
};

/// Stands along its object's up axis.
class CapsuleCollider : public Collider {
public:
    static void describe(ComponentType<CapsuleCollider>& type);

    Bounds bounds() const override;

    float radius = 0.5F;
    /// With both rounded ends.
    float height = 2;

private:
    ColliderForm form() const override;
};

/// Triangles, which are hit from both sides. On a rigid body their convex hull collides.
class MeshCollider : public Collider {
public:
    static void describe(ComponentType<MeshCollider>& type);

    Bounds bounds() const override;

    /// Without one, that of the object's MeshRenderer is used.
    std::shared_ptr<Mesh> mesh;

private:
    ColliderForm form() const override;
    std::shared_ptr<Mesh> meshInUse() const;
};

}  // namespace lumenstage
