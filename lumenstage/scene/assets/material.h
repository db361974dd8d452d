#pragma once

#include <memory>

#include "lumenstage/scene/assets/pictures.h"

namespace lumenstage {

/// How a surface looks. A change shows on every object that shares the material.
struct Material : Asset {
    static constexpr char kSection[] = "materials";
    static std::shared_ptr<Material> load(const Reader& definition);
    static void describe(RecordType<Material>& type);

    /// Multiplies the texture.
    Color color{1};
    std::shared_ptr<Texture> texture;
    /// How often the texture repeats along u and v.
    Vec2 tiling{1};
    Color emission{0, 0, 0, 1};
    float metallic = 0;
    float roughness = 0.6F;
    bool unlit = false;
    /// Blends by the texture's alpha. A colour whose alpha is below 1 blends in any case.
    bool transparent = false;
    bool doubleSided = false;
    /// Lower queues are drawn first.
    int renderQueue = 2000;
};

}  // namespace lumenstage
