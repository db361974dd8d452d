#pragma once

#include <string>
#include <string_view>

#include <tiny_gltf.h>

#include "lumenstage/scene/errors.h"

// For this folder's sources only, since the parser's header is heavy. All here throws SceneError.
namespace lumenstage {

class Bundle;

/// Parses a `.gltf` or `.glb` file of the bundle. What it links to is taken from the bundle and
/// never from the disk. Images are left encoded.
tinygltf::Model parseGltf(Bundle& bundle, const std::string& path, std::string_view file);

/// The parser leaves the indices in a file unchecked.
template <class List>
auto& gltfEntry(List& list, int index, const char* kind) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw SceneError(std::string("there is no ") + kind + " " + std::to_string(index));
    }
    return list[index];
}

/// The bytes of a buffer view, which must lie within its buffer.
std::string_view gltfView(const tinygltf::Model& gltf, int view);

/// The numbers of an accessor with `width` of them to an element, which must lie within its view,
/// and with what its sparse part replaces. They are charged to the bundle before they are made.
std::vector<double> gltfNumbers(Bundle& bundle, const tinygltf::Model& gltf, int accessor,
                                int width);

}  // namespace lumenstage
