/*
 * Turns a form into Bullet shapes and answers ray and nearest-point queries against them. A new
 * form only discards what no longer fits; the shapes are then built on demand and kept until the
 * form changes again. Rays are tested against the exact surface but nearest points against the
 * convex solid, so for a hollow mesh the two can disagree.
 */
#include "lumenstage/scene/physics/collider_shape.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include "lumenstage/scene/assets/mesh.h"
#include "lumenstage/scene/physics/bullet_maths.h"
#include "lumenstage/scene/physics/reach.h"

namespace lumenstage {
namespace {

/// Bullet's own 4 cm would be larger than many things on a table.
constexpr double kMargin = 0.001;

/// Keeps the sign, since a mesh may be mirrored.
Vec3 withinLimits(Vec3 extents) {
    // No axis ends up at zero size: a scale of (-2, 0, 5e6) becomes (-2, 1e-6, 1e6).
    for (int axis = 0; axis < 3; ++axis) {
        const float length = std::clamp(std::abs(extents[axis]), 1e-6F, kPhysicsReach);
        extents[axis] = std::copysign(length, extents[axis]);
    }
    return extents;
}

std::shared_ptr<btConvexShape> makeBox(Vec3 extents) {
    const auto box = std::make_shared<btBoxShape>(toBullet(extents));
    // Bullet gives a thin box a margin below its default, and the smaller value must win: half a
    // size of 0.005 keeps its 0.0005, while 0.05 comes down from 0.005 to 0.001.
    box->setMargin(std::min<double>(box->getMargin(), kMargin));
    return box;
}

std::shared_ptr<btConvexShape> makeHull(const Mesh& mesh, Vec3 scale) {
    const auto hull = std::make_shared<btConvexHullShape>();
    for (const Vec3 vertex : mesh.data().vertices) {
        // False puts off recomputing the hull's bounds for each point. Setting the scale below
        // does it once, with the margin included, so that call stays last.
        hull->addPoint(toBullet(vertex), false);
    }
    hull->setMargin(kMargin);
    hull->setLocalScaling(toBullet(scale));
    return hull;
}

}  // namespace

// The tree keeps a pointer to the corners and is built from them at once, so it is emplaced only
// after the last triangle has been added.
struct ColliderShape::Triangles {
    explicit Triangles(const MeshData& data) {
        for (std::size_t first = 0; first < data.triangles.size(); first += 3) {
            corners.addTriangle(toBullet(data.vertices[data.triangles[first]]),
                                toBullet(data.vertices[data.triangles[first + 1]]),
                                toBullet(data.vertices[data.triangles[first + 2]]));
        }
        // The compressed tree cannot number more than two million triangles.
        tree.emplace(&corners, /*useQuantizedAabbCompression=*/false);
    }

    // Declared before the tree so that it is destroyed after it.
    btTriangleMesh corners;
    std::optional<btBvhTriangleMeshShape> tree;
};

// Callers may pass the form before every query, since an equal one returns early and keeps the
// shapes. One with an infinite or NaN extent counts as empty.
void ColliderShape::setForm(ColliderForm form) {
    if (!isFinite(form.extents)) {
        form = {};
    }
    if (form == form_) {
        return;
    }
    // A mere change of scale keeps the triangles, whose tree is the costly part to build.
    if (form.mesh != form_.mesh || form.meshRevision != form_.meshRevision) {
        triangles_.reset();
    }
    surface_.reset();
    solid_.reset();
    form_ = std::move(form);
}

// For anything but a mesh this is the same object that solid() returns.
std::shared_ptr<btCollisionShape> ColliderShape::surface() {
    if (form_.kind != ColliderForm::Kind::Mesh) {
        return solid();
    }
    if (!triangles_) {
        triangles_ = std::make_shared<Triangles>(form_.mesh->data());
    }
    if (!surface_) {
        // The shape refers to the triangles, so its deleter holds on to them.
        surface_.reset(new btScaledBvhTriangleMeshShape(&*triangles_->tree,
                                                        toBullet(withinLimits(form_.extents))),
                       [triangles = triangles_](btCollisionShape* shape) { delete shape; });
    }
    return surface_;
}

std::shared_ptr<btConvexShape> ColliderShape::solid() {
    if (solid_) {
        return solid_;
    }
    const Vec3 extents = withinLimits(form_.extents);
    switch (form_.kind) {
        case ColliderForm::Kind::Sphere:
            return solid_ = std::make_shared<btSphereShape>(extents.x);
        case ColliderForm::Kind::Capsule:
            // Bullet wants the length between the centres of the round ends. Radius 0.5 and half
            // height 1 give 2 * (1 - 0.5) = 1, and the ends bring the whole back to 2.
            return solid_ =
                       std::make_shared<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
        case ColliderForm::Kind::Mesh:
            return solid_ = makeHull(*form_.mesh, extents);
        default:
            return solid_ = makeBox(extents);
    }
}

std::optional<double> ColliderShape::intersect(const Pose& pose, Vec3 from, Vec3 to) {
    // The callback tells a hit by the object recorded with it, so one must be passed although only
    // the fraction is read.
    btCollisionObject placeholder;
    btCollisionWorld::ClosestRayResultCallback result(toBullet(from), toBullet(to));
    btCollisionWorld::rayTestSingle(toBullet(Pose{from}), toBullet(Pose{to}), &placeholder,
                                    surface().get(), toBullet(pose), result);
    return result.hasHit() ? std::optional(result.m_closestHitFraction) : std::nullopt;
}

Vec3 ColliderShape::closestPoint(const Pose& pose, Vec3 point) {
    // Bullet measures to a shape's core, which its margin surrounds: a sphere's core is its centre.
    const btSphereShape probe(0);
    btGjkEpaSolver2::sResults result{};
    const bool isApart = btGjkEpaSolver2::Distance(solid().get(), toBullet(pose), &probe,
                                                   toBullet(Pose{point}), {1, 0, 0}, result);
    const double margin = solid()->getMargin();
    // Within the margin counts as inside. Past this test the distance is above zero, so the
    // division below is sound.
    if (!isApart || result.distance <= margin) {
        return point;
    }
    // Moves from the core towards the point by the margin. For a sphere of radius 1 and a point 4
    // from its centre, the share is 1 / 4, which lands on the surface.
    return fromBullet(result.witnesses[0].lerp(toBullet(point), margin / result.distance));
}

}  // namespace lumenstage
