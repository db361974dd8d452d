/*
 * Builds a mesh of the surfaces that a box-shaped beam falls on. footprint() gathers the renderers
 * near the beam and recasts when the beam or those receivers have changed since its last call.
 * castOnto() takes triangles into the projector's space, where the beam is an axis-aligned box,
 * clips those that face the projector and adds the pieces to the mesh in world space.
 */
#include "lumenstage/scene/effects/projector.h"

#include <utility>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Enough to keep the footprint from flickering through the surface that it lies on.
constexpr float kLift = 0.002F;

using Polygon = std::vector<Vec3>;

/// The part of a convex polygon that is not beyond `limit` on an axis, in the direction of `sign`.
Polygon cut(const Polygon& polygon, int axis, float sign, float limit) {
    // Walks the edges in order, keeping corners within the limit and adding a point where an edge
    // crosses it, so the winding is preserved. An empty polygon skips the loop and stays empty.
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec3 from = polygon[index];
        const Vec3 to = polygon[(index + 1) % polygon.size()];
        const float fromBeyond = sign * (from[axis] - limit);
        const float toBeyond = sign * (to[axis] - limit);
        if (fromBeyond <= 0) {
            kept.push_back(from);
        }
        // Negative only when the ends lie strictly on opposite sides, so a corner exactly on the
        // limit is not added twice. From 3 beyond to 1 within, the crossing lies 3 / (3 + 1) =
        // 0.75 along the edge.
        if (fromBeyond * toBeyond < 0) {
            kept.push_back(glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
    }
    return kept;
}

Polygon partInside(const Bounds& box, Polygon polygon) {
    for (int axis = 0; axis < 3; ++axis) {
        polygon = cut(cut(polygon, axis, 1, box.max[axis]), axis, -1, box.min[axis]);
    }
    return polygon;
}

}  // namespace

void Projector::describe(ComponentType<Projector>& type) {
    type.field("material", &Projector::material)
        .field("orthographicSize", &Projector::orthographicSize)
        .field("nearClipPlane", &Projector::nearClipPlane)
        .field("farClipPlane", &Projector::farClipPlane)
        .field("ignoreLayers", &Projector::ignoreLayers);
}

const std::shared_ptr<Mesh>& Projector::footprint() {
    // Must come before the search, which overwrites `receivers_`; the swap saves the last call's
    // list for comparison and lets both vectors reuse their storage.
    std::swap(receivers_, previousReceivers_);
    findReceivers(receivers_);
    const std::tuple state(transform().revision(), beam().min, beam().max);
    // The exchange stands first so that the new state is stored even when the receivers differ
    // too; behind the `||` it could be skipped, and the next call would rebuild needlessly.
    if (std::exchange(beamState_, state) != state || receivers_ != previousReceivers_) {
        MeshData lit;
        for (const Receiver& receiver : receivers_) {
            castOnto(*receiver.renderer, lit);
        }
        footprint_->setData(std::move(lit));
    }
    return footprint_;
}

Bounds Projector::beam() const {
    return {{-orthographicSize, -orthographicSize, nearClipPlane},
            {orthographicSize, orthographicSize, farClipPlane}};
}

void Projector::findReceivers(std::vector<Receiver>& receivers) const {
    receivers.clear();
    // Written as a negation so that NaN is turned away along with 0 and less. castOnto() divides
    // by this size and relies on having no receivers then.
    if (!(orthographicSize > 0)) {
        return;
    }
    const Vec3 middle = transform().position() + transform().rotation() * beam().center();
    // The radius of a sphere around the beam. A size of 1 with planes at 0 and 10 gives a box of 2
    // by 2 by 10 and a reach of about 5.2.
    const float reach = glm::length(beam().size()) / 2;
    scene().forEachEnabled<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.mesh || ignoreLayers.contains(renderer.object().layer())) {
            return;
        }
        const Bounds bounds = renderer.worldBounds();
        // Clamping the middle to the bounds gives their nearest point to it. The test is coarse
        // and may admit renderers outside the beam, whose triangles are then clipped away.
        if (glm::distance(glm::clamp(middle, bounds.min, bounds.max), middle) <= reach) {
            receivers.push_back(
                {&renderer,
                 {renderer.id(), renderer.transform().revision(), renderer.mesh->revision()},
                 renderer.mesh.get()});
        }
    });
}

void Projector::castOnto(const MeshRenderer& receiver, MeshData& lit) const {
    const Vec3 origin = transform().position();
    const Quat toWorld = transform().rotation();
    const MeshData& mesh = receiver.mesh->data();
    const auto corner = [&](std::size_t index) {
        const Vec3 world = receiver.transform().toWorld(mesh.vertices[mesh.triangles[index]]);
        // Undoes the projector's position and rotation but not its scale, matching the way the
        // points are taken back to the world below.
        return glm::conjugate(toWorld) * (world - origin);
    };

    for (std::size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const Vec3 a = corner(first);
        const Vec3 b = corner(first + 1);
        const Vec3 c = corner(first + 2);
        // The beam runs along positive z, so a negative z means that the triangle faces the
        // projector. Edge-on and zero-area triangles fail the test as well, which keeps a zero
        // vector from normalize().
        const Vec3 front = glm::cross(c - a, b - a);
        if (!(front.z < 0)) {
            continue;
        }
        const Vec3 normal = glm::normalize(front);
        const int start = static_cast<int>(lit.vertices.size());
        for (const Vec3 point : partInside(beam(), {a, b, c})) {
            // Cuts the convex piece into a fan around its first corner: four corners starting at
            // index 10 give 10, 11, 12 and 10, 12, 13. `index` is the place of the vertex pushed
            // just below.
            if (const int index = static_cast<int>(lit.vertices.size()); index >= start + 2) {
                lit.triangles.insert(lit.triangles.end(), {start, index - 1, index});
            }
            lit.vertices.push_back(origin + toWorld * (point + normal * kLift));
            lit.normals.push_back(toWorld * normal);
            // Maps the beam's width to 0 to 1: with a size of 2, x = -2 gives 0 and x = 2 gives 1.
            // y is negated, so the beam's upper edge gets 0.
            lit.uvs.push_back(Vec2(point.x, -point.y) / (2 * orthographicSize) + 0.5F);
        }
    }
}

}  // namespace lumenstage
