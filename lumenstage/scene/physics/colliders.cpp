/*
 * Derives a world pose, bounds and a scaled form from each collider's fields and its object's
 * transform, afresh for every query. A query passes the form to the cached ColliderShape, which
 * rebuilds only on a difference, and then asks it for the answer at the current pose. Scale goes
 * into the form alone, as a pose has none. Rays are first cut down to the part near the bounds, so
 * a collider that is missed by far never has its shape built for them.
 */
#include "lumenstage/scene/physics/colliders.h"

#include <algorithm>

#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/physics/reach.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

// Both are multiples of the ray's direction, measured from its origin.
struct Stretch {
    float from = 0;
    float to = 0;
};

/// The distances between which a ray is in or near a box. Shapes are tested along this stretch
/// only, which spares most of them the test and keeps an endless ray exact.
std::optional<Stretch> stretchNear(const Bounds& box, const Ray& ray, float maxDistance) {
    // Without slack, a flat box met head on would give a stretch of no length, which the last line
    // rejects.
    const float slack = 0.01F + 0.01F * glm::length(box.size());
    // An infinite distance is cut to the reach here, so the end point stays finite.
    Stretch stretch{0, std::min(maxDistance, kPhysicsReach)};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - slack - ray.origin[axis];
        const float high = box.max[axis] + slack - ray.origin[axis];
        // Each axis narrows the stretch to where the ray is between the box's two sides. With low
        // 4 and high 6, a pace of 2 gives 2 to 3; a negative pace swaps the quotients, hence the
        // min and max.
        if (const float pace = ray.direction[axis]; pace != 0) {
            stretch.from = std::max(stretch.from, std::min(low / pace, high / pace));
            // A ray parallel to these sides never crosses them, so it misses unless it starts
            // between them. This also avoids dividing by zero.
            stretch.to = std::min(stretch.to, std::max(low / pace, high / pace));
        } else if (low > 0 || high < 0) {
            return std::nullopt;
        }
    }
    return stretch.from < stretch.to ? std::optional(stretch) : std::nullopt;
}

Bounds around(Vec3 center, Vec3 reach) {
    return {center - reach, center + reach};
}

}  // namespace

void Collider::describe(ComponentType<Collider>& type) {
    type.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger);
}

// Empty when the point or the collider is out of reach, or when there is no shape. A NaN point
// fails the reach test too.
std::optional<Vec3> Collider::closestPoint(Vec3 point) const {
    ColliderShape* const current = isWithinReach(point) ? shape() : nullptr;
    return current ? std::optional(current->closestPoint(pose(), point)) : std::nullopt;
}

std::optional<float> Collider::intersect(const Ray& ray, float maxDistance) const {
    if (!isWithinReach(ray.origin) || !isFinite(ray.direction)) {
        return std::nullopt;
    }
    // The bounds come before shape(), which may have to prepare a new form.
    const std::optional<Stretch> near = stretchNear(bounds(), ray, maxDistance);
    ColliderShape* const current = near ? shape() : nullptr;
    if (!current) {
        return std::nullopt;
    }
    const std::optional<double> fraction =
        current->intersect(pose(), ray.pointAt(near->from), ray.pointAt(near->to));
    // The fraction is of the tested stretch, not of the ray: 0.25 of a stretch from 2 to 6 is a
    // distance of 3.
    return fraction ? std::optional(glm::mix(near->from, near->to, *fraction)) : std::nullopt;
}

Pose Collider::pose() const {
    return {transform().toWorld(center), transform().rotation()};
}

// Brings the cached shape up to date on each call. The pointer is to a member, so it lasts no
// longer than the collider, and a later call may change what it holds.
ColliderShape* Collider::shape() const {
    shape_.setForm(isWithinReach(pose().position) ? form() : ColliderForm());
    return shape_.isEmpty() ? nullptr : &shape_;
}

void BoxCollider::describe(ComponentType<BoxCollider>& type) {
    type.inherits<Collider>().field("size", &BoxCollider::size);
}

Bounds BoxCollider::bounds() const {
    // The absolute value keeps min below max when a size is negative.
    return transform().toWorld(around(center, glm::abs(size) * 0.5F));
}

ColliderForm BoxCollider::form() const {
    // Size (2, -1, 1) under scale (1, 1, 3) gives half sizes (1, 0.5, 1.5).
    return {ColliderForm::Kind::Box, glm::abs(size * transform().worldScale()) * 0.5F};
}

void SphereCollider::describe(ComponentType<SphereCollider>& type) {
    type.inherits<Collider>().field("radius", &SphereCollider::radius);
}

Bounds SphereCollider::bounds() const {
    return around(pose().position, form().extents);
}

ColliderForm SphereCollider::form() const {
    const Vec3 radii = glm::abs(radius * transform().worldScale());
    // Radius 0.5 under scale (1, -3, 2) gives 1.5 on all axes, so bounds() can use the extents as
    // they are.
    return {ColliderForm::Kind::Sphere, Vec3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::describe(ComponentType<CapsuleCollider>& type) {
    type.inherits<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height);
}

Bounds CapsuleCollider::bounds() const {
    const Vec3 extents = form().extents;
    // The box around the segment between the round ends' centres, widened by the radius. With
    // radius 0.5 and height 2, an upright capsule reaches 1 up and 0.5 sideways; lying along x, it
    // reaches 1 along x and 0.5 up.
    return around(pose().position,
                  glm::abs(transform().up()) * (extents.y - extents.x) + extents.x);
}

ColliderForm CapsuleCollider::form() const {
    const Vec3 extents = glm::abs(Vec3(radius, height / 2, radius) * transform().worldScale());
    const float round = std::max(extents.x, extents.z);
    // A height below the diameter is raised to it, which leaves a sphere and keeps the length that
    // solid() computes from going negative.
    return {ColliderForm::Kind::Capsule, {round, std::max(extents.y, round), round}};
}

void MeshCollider::describe(ComponentType<MeshCollider>& type) {
    type.inherits<Collider>().field("mesh", &MeshCollider::mesh);
}

Bounds MeshCollider::bounds() const {
    const std::shared_ptr<Mesh> used = meshInUse();
    const Bounds local = used ? used->bounds() : Bounds();
    return transform().toWorld(Bounds{local.min + center, local.max + center});
}

ColliderForm MeshCollider::form() const {
    const std::shared_ptr<Mesh> used = meshInUse();
    if (!used || used->data().triangles.empty()) {
        return {};
    }
    // The scale keeps its sign for mirrored meshes. The revision makes an edited mesh differ from
    // its earlier form, so its triangles are read again.
    return {ColliderForm::Kind::Mesh, transform().worldScale(), used, used->revision()};
}

// Null if neither this collider nor a MeshRenderer on its object has a mesh; both callers handle
// that.
std::shared_ptr<Mesh> MeshCollider::meshInUse() const {
    const MeshRenderer* drawn = mesh ? nullptr : object().find<MeshRenderer>();
    return drawn ? drawn->mesh : mesh;
}

}  // namespace lumenstage
