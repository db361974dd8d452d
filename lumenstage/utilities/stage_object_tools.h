#pragma once

#include <string_view>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage::StageObjectTools {

/// The first object of that name in hierarchy order, `parent` itself included; null if there is
/// none.
SceneObject* GetChildWithName(SceneObject& parent, std::string_view name, bool includeInactive);

/// Turns `looker` toward `target`, but only about its own up axis.
void LookAroundY(Transform& looker, const Transform& target);

}  // namespace lumenstage::StageObjectTools
