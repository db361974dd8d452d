#pragma once

#include <optional>
#include <string_view>

#include "lumenstage/scene/assets/mesh.h"

namespace lumenstage {

/// "cube", "sphere", "cylinder", "cone", "plane" (level, facing up) or "quad" (upright, facing
/// back): each one unit across and centred on the origin.
std::optional<MeshData> builtInShape(std::string_view name);

}  // namespace lumenstage
