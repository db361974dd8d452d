/*
 * Keeps the trail as two parallel lists, points and the times the object was last there, oldest
 * first. Each late update drops what has expired from the front, then either moves the last point
 * along with the object or appends a new one.
 */
#include "lumenstage/scene/effects/trail_renderer.h"

#include <algorithm>

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr std::ptrdiff_t kMaxPoints = 2000;

}  // namespace

void TrailRenderer::describe(ComponentType<TrailRenderer>& type) {
    type.inherits<Renderer>()
        .field("lifetime", &TrailRenderer::lifetime)
        .field("width", &TrailRenderer::width)
        .field("spacing", &TrailRenderer::spacing)
        .operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Clear() {
    points_.clear();
    times_.clear();
}

Bounds TrailRenderer::worldBounds() const {
    Bounds bounds = Bounds::at(transform().position());
    for (const Vec3 point : points_) {
        bounds.enclose(point);
    }
    return bounds;
}

void TrailRenderer::lateUpdate() {
    const double now = clock().time();
    // The times ascend, so a binary search finds how many are too old. The cap wins when it would
    // drop more: 2001 young points lose one.
    const std::ptrdiff_t expired =
        std::max(std::ranges::lower_bound(times_, now - lifetime) - times_.begin(),
                 std::ssize(times_) - kMaxPoints);
    points_.erase(points_.begin(), points_.begin() + expired);
    times_.erase(times_.begin(), times_.begin() + expired);

    // The last point stays on the object until it is far enough from the one before to be left.
    const Vec3 here = transform().position();
    const std::size_t count = points_.size();
    const bool rests = count > 0 && points_.back() == here;
    // With a spacing of 0.01, a last point 0.004 from its predecessor still moves; at 0.012 it
    // stays and another is appended.
    if (rests || (count > 1 && glm::distance(points_[count - 2], points_.back()) < spacing)) {
        points_.back() = here;
        times_.back() = now;
    } else {
        points_.push_back(here);
        times_.push_back(now);
    }
}

}  // namespace lumenstage
