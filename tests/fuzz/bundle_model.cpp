// The input is a bundle's glTF file, text or binary. It may link to "data.bin" and "skin.png".

#include "tests/fuzz/support/json_mutator.h"
#include "tests/fuzz/support/scene_run.h"
#include "tests/lumenstage/support/zip_file.h"

namespace {

// The template uses the input twice, as its model and as the mesh of its collider, so one file has
// to serve both uses. The name stays "a.gltf" for binary input too.
constexpr char kDescription[] = R"({"format": 1, "templates": [{"name": "Model", "model": "a.gltf",
    "components": [{"type": "MeshCollider", "mesh": "a.gltf"}, {"type": "TapAction"}]}]})";

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return fuzz::JsonMutator(seed).mutate(data, size, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Nine floats make three corners, and the indices 0, 1 and 2 follow them, so a model that
    // links to this buffer can describe a real triangle.
    const std::string triangle =
        lumenstage::bytesOf(-1.F, -1.F, 0.F, 1.F, -1.F, 0.F, 0.F, 1.F, 0.F, 0, 1, 2);
    fuzz::playFiles({{lumenstage::Bundle::kDescription, fuzz::fileOf(kDescription)},
                     {"a.gltf", fuzz::fileOf({data, size})},
                     {"data.bin", fuzz::fileOf(triangle)},
                     {"skin.png", fuzz::pictureFile()}});
    return 0;
}
