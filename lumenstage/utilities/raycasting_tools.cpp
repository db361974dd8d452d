/*
 * Finds what a ray or a screen point meets. RaycastForARPlanes() tries the plane colliders first
 * and falls back on the plane that the caller keeps from an earlier hit. RaycastForAnything() asks
 * the canvas before physics, and a canvas object can settle the answer on its own.
 */
#include "lumenstage/utilities/raycasting_tools.h"

#include <algorithm>

#include "lumenstage/scene/canvas/hit_test.h"
#include "lumenstage/scene/physics/colliders.h"
#include "lumenstage/scene/physics/raycasts.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage::RaycastingTools {
namespace {

constexpr float kPlaneReach = 40;
constexpr float kPenetratingReach = 100;

}  // namespace

bool RaycastForARPlanes(Scene& scene, const Ray& r, Plane& planeReference, Vec3& hitPoint) {
    hitPoint = Vec3(0);
    if (const auto hit = raycast(scene, r, kPlaneReach, LayerMask::of(kArPlaneLayer))) {
        hitPoint = hit->point;
        // Stored as a level plane, whatever the slope of the surface hit, so that later rays that
        // miss the colliders can still meet it.
        planeReference = Plane::through(hitPoint, kUp);
        return true;
    }
    const std::optional<float> distance = planeReference.intersect(r);
    if (planeReference.normal == -kUp || !distance) {
        return false;
    }
    hitPoint = r.pointAt(*distance);
    // Only the horizontal distance is limited, and the height stays. From (0, 1.5, 0), a hit at
    // (60, 0, 80) is 100 away and is pulled in to (24, 0, 32).
    const Vec3 sideways = (hitPoint - r.origin) * Vec3(1, 0, 1);
    if (glm::length(sideways) > kPlaneReach) {
        hitPoint = Vec3(r.origin.x, hitPoint.y, r.origin.z) + normalized(sideways) * kPlaneReach;
    }
    return true;
}

bool RaycastForAnything(Vec2 screenPos, const SceneObject& target, LayerMask layerMask,
                        const Camera* camera, bool penetratesObstacles, bool allowGraphics,
                        bool allowPhysics) {
    Scene& scene = target.scene();
    if (allowGraphics) {
        for (const SceneObject* object : canvasObjectsAt(scene, screenPos)) {
            // Unless obstacles are penetrated, the first object listed decides. Otherwise others
            // are passed over, and a target not found here may still be hit by physics.
            if (object == &target || !penetratesObstacles) {
                return object == &target;
            }
        }
    }
    if (!allowPhysics) {
        return false;
    }
    // A camera is needed only from here on, so canvas answers work in a scene without one.
    const Ray ray = required(camera ? camera : Camera::first(scene), "the scene has no camera")
                        .rayThrough(screenPos);
    const auto isOnTarget = [&](const RaycastHit& hit) {
        return &hit.collider->object() == &target;
    };
    if (penetratesObstacles) {
        return std::ranges::any_of(raycastAll(scene, ray, kPenetratingReach, layerMask),
                                   isOnTarget);
    }
    const std::optional<RaycastHit> nearest = raycast(scene, ray);
    return nearest && isOnTarget(*nearest);
}

}  // namespace lumenstage::RaycastingTools
