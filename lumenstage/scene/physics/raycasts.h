#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "lumenstage/scene/objects/layers.h"
#include "lumenstage/scene/physics/colliders.h"

// Rays against the enabled colliders, triggers included, of the active objects on some layers.
namespace lumenstage {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// The nearest hit.
std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray,
                                  float maxDistance = kAnyDistance,
                                  LayerMask layers = kDefaultRaycastLayers);

/// One hit for each collider, nearest first.
std::vector<RaycastHit> raycastAll(const Scene& scene, const Ray& ray,
                                   float maxDistance = kAnyDistance,
                                   LayerMask layers = kDefaultRaycastLayers);

}  // namespace lumenstage
