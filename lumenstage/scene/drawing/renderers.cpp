/*
 * Works out the world bounds of meshes and lines and limits how many points lines may hold.
 * setPoints() is where a line's points change, and it keeps the points, the share counted for them
 * and the revision in step.
 */
#include "lumenstage/scene/drawing/renderers.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void Renderer::describe(ComponentType<Renderer>& type) {
    type.field("material", &Renderer::material).field("tint", &Renderer::tint);
}

void MeshRenderer::describe(ComponentType<MeshRenderer>& type) {
    type.inherits<Renderer>().field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::worldBounds() const {
    return transform().toWorld(mesh ? mesh->bounds() : Bounds());
}

void LineRenderer::describe(ComponentType<LineRenderer>& type) {
    type.inherits<Renderer>()
        .property("points", &LineRenderer::points, &LineRenderer::setPoints)
        .field("width", &LineRenderer::width)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
}

Bounds LineRenderer::worldBounds() const {
    if (points_.empty()) {
        // Leaves before front(), which must not be called on an empty vector.
        return Bounds::at(transform().position());
    }
    Bounds bounds = Bounds::at(points_.front());
    for (const Vec3 point : points_) {
        bounds.enclose(point);
    }
    return useWorldSpace ? bounds : transform().toWorld(bounds);
}

void LineRenderer::setPoints(std::vector<Vec3> points) {
    // Comes before the share is touched, so a throw leaves the line as it was.
    if (!std::ranges::all_of(points, isFinite)) {
        throw SceneError("A point of the line is not finite");
    }
    share_.takeFor(Holding::LinePoints, *this);
    // Asks for the difference alone: going from 10 points to 15 asks for 5. On refusal the old
    // points and revision stay.
    if (points.size() > points_.size() && !share_.grow(points.size() - points_.size())) {
        return;
    }
    // Needed when the line gets shorter, since that case skips grow() above.
    share_.resize(points.size());
    points_ = std::move(points);
    ++revision_;
}

}  // namespace lumenstage
