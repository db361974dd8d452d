#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lumenstage/scene/assets/material.h"
#include "lumenstage/scene/assets/mesh.h"

namespace lumenstage {

/// The default scene of a glTF file, in the scene's axes: triangles (strips and fans as triangles),
/// materials and base colour textures. Skins, morph targets, cameras, glTF's own animations,
/// pictures that only an extension gives, points and lines are not read; a model with points or
/// lines says so in one line of the log.
struct Model : Asset {
    static constexpr char kSection[] = "models";
    static std::shared_ptr<Model> load(const Reader& path);

    struct Part {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
    };

    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::vector<Part> parts;
        std::vector<Node> children;
    };

    std::vector<Node> roots;
    /// Null for a model without triangles.
    std::shared_ptr<Mesh> firstMesh;
};

}  // namespace lumenstage
