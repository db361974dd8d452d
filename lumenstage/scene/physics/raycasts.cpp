/*
 * Tests a ray against the enabled colliders one by one and sorts the hits by distance. The
 * single-hit query takes the first of that list, so both follow the same rules.
 */
#include "lumenstage/scene/physics/raycasts.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"

namespace lumenstage {

std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  LayerMask layers) {
    const std::vector<RaycastHit> hits = raycastAll(scene, ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> raycastAll(const Scene& scene, const Ray& ray, float maxDistance,
                                   LayerMask layers) {
    std::vector<RaycastHit> hits;
    scene.forEachEnabled<Collider>([&](Collider& collider) {
        // The layer is checked first, which spares the geometry test.
        if (!layers.contains(collider.object().layer())) {
            return;
        }
        if (const std::optional<float> distance = collider.intersect(ray, maxDistance)) {
            hits.push_back({collider, ray.pointAt(*distance), *distance});
        }
    });
    // The sort is not stable, so hits at equal distances come in no set order.
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace lumenstage
