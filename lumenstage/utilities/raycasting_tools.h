#pragma once

#include "lumenstage/scene/drawing/camera.h"

namespace lumenstage::RaycastingTools {

/// Where the ray meets an AR plane's object, which makes `planeReference` the level plane through
/// that point. Failing that, where it meets `planeReference`, at most 40 units out horizontally.
/// False, with a `hitPoint` of zero, when it meets neither.
bool RaycastForARPlanes(Scene& scene, const Ray& r, Plane& planeReference, Vec3& hitPoint);

/// Whether a tap at `screenPos` lands on `target`: first on the canvases, then among the colliders.
/// `layerMask` counts only when obstacles are penetrated. A null `camera` means the scene's first.
bool RaycastForAnything(Vec2 screenPos, const SceneObject& target, LayerMask layerMask,
                        const Camera* camera, bool penetratesObstacles, bool allowGraphics,
                        bool allowPhysics);

}  // namespace lumenstage::RaycastingTools
