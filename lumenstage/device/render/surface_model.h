#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "lumenstage/scene/assets/material.h"

class QObject;
class QQuick3DTextureData;

namespace lumenstage {

class Component;
class MeshGeometry;
class Stage;
class Transform;

/// Gives a 3D node the world position and rotation of a transform.
void placeNode(QObject& node, const Transform& transform);

/// Triangles in the stage's world. It tells Qt only what has changed, so that a scene at rest is
/// not drawn again.
class SurfaceModel {
public:
    explicit SurfaceModel(Stage& stage);
    ~SurfaceModel();

    /// Always the same transform. A model that is never placed is in the world's space.
    void place(const Transform& transform);
    /// Without a material it is drawn with a default one. `source` is the component drawn, which
    /// is charged for the map of its glow.
    void show(const Component& source, std::shared_ptr<MeshGeometry> geometry,
              const Material* material, Color tint);
    void hide();

private:
    struct Look {
        Color color;
        std::shared_ptr<Texture> texture;
        Vec2 tiling;
        Color emission;
        /// What the surroundings give back, in linear light, before the texture.
        Vec3 reflection;
        float metallic;
        float roughness;
        bool unlit;
        bool blends;
        bool doubleSided;
        float sortingBias;

        bool operator==(const Look&) const = default;
    };

    void apply(const Look& look, const Component& source);
    void setVisible(bool visible);

    Stage& stage_;
    std::shared_ptr<MeshGeometry> geometry_;
    std::shared_ptr<QQuick3DTextureData> pixels_;
    /// The map of what it gives off: its pixels, or a map of its glow.
    std::shared_ptr<QQuick3DTextureData> glow_;
    std::unique_ptr<QObject> node_;
    std::optional<Look> look_;
    std::uint64_t placedRevision_ = 0;
    bool visible_ = true;
};

}  // namespace lumenstage
