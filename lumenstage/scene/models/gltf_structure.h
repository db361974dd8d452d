#pragma once

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace lumenstage {

/// Each primitive is drawn on its own, and beyond these the first frame would take minutes.
constexpr std::size_t kMostGltfPrimitives = 4096;

/// Checks the parts of a glTF document that the model loader follows: the default scene, nodes,
/// meshes and their primitives, accessors, buffer views, materials, textures and images. Each list
/// must be a list of records, each index must name an entry, and every mesh must have primitives,
/// as glTF 2.0 requires, and all meshes together may hold at most kMostGltfPrimitives. The parser
/// itself skips what has the wrong form, and the model would then draw nothing without a word.
/// Throws a SceneError that names the place, such as "meshes/0/primitives: ...".
///
/// What the loader does not play, such as skins, morph targets, cameras, animations and
/// extensions, is not looked at.
void checkGltfStructure(const nlohmann::json& document);

}  // namespace lumenstage
