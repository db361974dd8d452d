#pragma once

#include <vector>

#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

class Scene;
class SceneObject;

/// The objects whose text, image or control is under a screen point, the topmost first: those of
/// screen canvases, then those of world canvases from near to far.
std::vector<SceneObject*> canvasObjectsAt(const Scene& scene, Vec2 screenPoint);

}  // namespace lumenstage
