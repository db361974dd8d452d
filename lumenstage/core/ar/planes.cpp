/*
 * Mirrors the planes of the AR frame as scene objects and casts rays against them. On each
 * tracking step follow() first drops the planes that have left the frame, then show() creates or
 * updates an object for each that remains. Outlines are corners in the plane's own x and z, and
 * become flat meshes. The raycaster reads the AR frame itself, so it needs neither these objects
 * nor their colliders.
 */
#include "lumenstage/core/ar/planes.h"

#include <algorithm>

#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/physics/colliders.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Positive when the way from `a` over `b` to `c` turns left, seen from above.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1, the reverse order gives
    // -1, and three points in line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool left = false;
    bool right = false;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const float side = turn(outline[index], outline[(index + 1) % outline.size()], point);
        left |= side > 0;
        right |= side < 0;
    }
    // A point inside a convex outline lies on the same side of all edges, whichever way the
    // outline runs. In the square from (0,0) to (2,2), the point (1,1) sets only one flag, while
    // (3,1) sets both and is outside. An empty outline sets neither and encloses nothing.
    return left != right;
}

/// A fan that faces up, with texture points in metres.
MeshData surfaceOf(const std::vector<Vec2>& outline) {
    MeshData surface{.normals = std::vector(outline.size(), kUp), .uvs = outline};
    for (const Vec2 corner : outline) {
        surface.vertices.emplace_back(corner.x, 0, corner.y);
    }
    // Five corners give three triangles that share corner 0, and fewer than three corners give
    // none. The fan fits the outline only if that is convex.
    for (int next = 2; next < std::ssize(outline); ++next) {
        // Swapping the last two corners of a clockwise triangle gives all triangles the same
        // winding, so the surface faces one way whatever the direction of the outline.
        const bool anticlockwise = turn(outline[0], outline[next - 1], outline[next]) > 0;
        surface.triangles.insert(surface.triangles.end(), {0, anticlockwise ? next - 1 : next,
                                                           anticlockwise ? next : next - 1});
    }
    return surface;
}

void giveOutline(const SceneObject& object, const std::vector<Vec2>& outline) {
    const auto surface = std::make_shared<Mesh>(surfaceOf(outline));
    if (auto* renderer = object.find<MeshRenderer>()) {
        renderer->mesh = surface;
    }
    if (auto* collider = object.find<MeshCollider>()) {
        collider->mesh = surface;
    }
    if (auto* line = object.find<LineRenderer>()) {
        line->setPoints(surface->data().vertices);
        line->loop = true;
    }
}

}  // namespace

void PlaneDetection::describe(ComponentType<PlaneDetection>& type) {
    type.field("planeTemplate", &PlaneDetection::planeTemplate);
}

SceneObject* PlaneDetection::objectOf(std::uint64_t planeId) const {
    const auto found = planes_.find(planeId);
    return found == planes_.end() ? nullptr : found->second.object.get();
}

void PlaneDetection::setPlanesVisible(bool visible) {
    // The exchange returns the old value, so the planes are visited only on a change.
    if (std::exchange(visible_, visible) != visible) {
        forEachPlane([this](SceneObject& plane) { applyVisibility(plane); });
    }
}

void PlaneDetection::onEnable() {
    platform().ar.setPlaneDetection(true);
}

void PlaneDetection::onDisable() {
    platform().ar.setPlaneDetection(false);
}

void PlaneDetection::follow(const ArFrame& frame) {
    // This comes before the check of the template, so lost planes are removed even when there is
    // none. The object may already be gone, in which case only the entry is erased.
    std::erase_if(planes_, [&](const auto& entry) {
        const bool lost = std::ranges::count(frame.planes, entry.first, &TrackedPlane::id) == 0;
        if (lost && entry.second.object) {
            entry.second.object->destroy();
        }
        return lost;
    });
    if (planeTemplate) {
        for (const TrackedPlane& plane : frame.planes) {
            show(plane);
        }
    }
}

void PlaneDetection::show(const TrackedPlane& plane) {
    Shown& shown = planes_[plane.id];
    if (!shown.object) {
        // Replacing the whole entry also clears the remembered shape, so a new object for a known
        // plane is given its outline and pose afresh.
        shown = {.object = planeTemplate->instantiate(&object())};
        applyVisibility(*shown.object);
    }
    if (shown.shape == plane) {
        return;
    }
    // Stores the new shape and compares the old boundary with the new one. A plane that only moved
    // keeps its mesh and just gets a new pose.
    if (std::exchange(shown.shape, plane).boundary != plane.boundary) {
        giveOutline(*shown.object, plane.boundary);
    }
    shown.object->transform().setPosition(plane.pose.position);
    shown.object->transform().setRotation(plane.pose.rotation);
}

void PlaneDetection::applyVisibility(SceneObject& plane) const {
    // Inactive children are included so that they have the right state if they are activated
    // later.
    for (Renderer* renderer : plane.findAllInChildren<Renderer>(Search::IncludingInactive)) {
        renderer->setEnabled(visible_);
    }
}

bool PlaneRaycaster::raycast(const Ray& ray, std::vector<Hit>& hits) const {
    hits.clear();
    for (const auto& [id, pose, boundary] : platform().ar.frame().planes) {
        if (const auto distance =
                Plane::through(pose.position, pose.rotation * kUp).intersect(ray)) {
            const Vec3 point = ray.pointAt(*distance);
            // Brings the hit into the plane's own axes, where the boundary is given. For an
            // unrotated plane at (1,0,2), a hit at (1.5,0,2.5) is tested as (0.5,0.5). The
            // conjugate undoes the rotation only if the quaternion has unit length.
            const Vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
            if (encloses(boundary, {local.x, local.z})) {
                hits.push_back({id, point, *distance});
            }
        }
    }
    std::ranges::sort(hits, {}, &Hit::distance);
    return !hits.empty();
}

}  // namespace lumenstage
