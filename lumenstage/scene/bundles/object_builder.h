#pragma once

#include <memory>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// Makes the object that `definition` describes, outside the scene, so that nothing in it wakes.
std::unique_ptr<SceneObject> buildObject(const Reader& definition);

}  // namespace lumenstage
