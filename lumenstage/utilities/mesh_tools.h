#pragma once

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage::MeshTools {

/// The size of the object's mesh times its local scale. Throws MissingObjectError without a mesh.
Vec3 GetActualMeshBounds(const SceneObject& obj);

/// The world box around the object's position and all that it and its active children draw.
Bounds getAABBMeshBounds(SceneObject& obj);

}  // namespace lumenstage::MeshTools
