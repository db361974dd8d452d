#include "lumenstage/device/render/surface_model.h"

#include <cmath>
#include <utility>

#include <glm/gtc/color_space.hpp>

#include <QQuick3DTextureData>
#include <QVector2D>

#include "lumenstage/device/render/conversions.h"
#include "lumenstage/device/render/mesh_geometry.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/scene/objects/transform.h"

namespace lumenstage {
namespace {

/// Qt lights a surface by the ambient colour as a matte one, through (1 − metallic)² of its
/// colour, and gives a metal nothing to reflect. The surroundings are taken to be of the ambient
/// colour all round, so what a surface reflects of them is the same from every side; this adds
/// the rest of it, and any surface then shows its colour times the ambient light. A matte surface
/// gets nothing more, so it looks as it always has.
Vec3 reflectionOf(Color color, float metallic, Color ambient) {
    const float missing = 1 - (1 - metallic) * (1 - metallic);
    const auto linear = [](Color srgb) {
        return glm::convertSRGBToLinear(glm::clamp(Vec3(srgb), 0.0F, 1.0F));
    };
    return linear(color) * linear(ambient) * glm::clamp(missing, 0.0F, 1.0F);
}

}  // namespace

void placeNode(QObject& node, const Transform& transform) {
    node.setProperty("position", toQt(transform.position()));
    node.setProperty("rotation", toQt(transform.rotation()));
}

SurfaceModel::SurfaceModel(Stage& stage)
    : stage_(stage), node_(stage.create("SurfaceNode", stage.world())) {}

SurfaceModel::~SurfaceModel() {
    // Qt's textures stay subscribed to their pictures when they are destroyed, and a glow map's
    // picture outlives the surface: let go of both first.
    node_->setProperty("picture", QVariant::fromValue<QQuick3DTextureData*>(nullptr));
    node_->setProperty("glow", QVariant::fromValue<QQuick3DTextureData*>(nullptr));
}

void SurfaceModel::place(const Transform& transform) {
    if (std::exchange(placedRevision_, transform.revision()) != transform.revision()) {
        const Vec3 scale = transform.worldScale();
        placeNode(*node_, transform);
        node_->setProperty("scale", QVector3D(scale.x, scale.y, scale.z));
        node_->setProperty("mirrored", scale.x * scale.y * scale.z < 0);
    }
}

void SurfaceModel::show(const Component& source, std::shared_ptr<MeshGeometry> geometry,
                        const Material* material, Color tint) {
    if (!geometry || geometry->isEmpty()) {
        hide();
        return;
    }
    if (geometry != geometry_) {
        node_->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(geometry.get()));
        geometry_ = std::move(geometry);
    }

    static const Material kPlain;
    const Material& used = material ? *material : kPlain;
    const Color color = used.color * tint;
    const Look look{.color = color,
                    .texture = used.texture,
                    .tiling = used.tiling,
                    .emission = used.emission,
                    .reflection = used.unlit
                                      ? Vec3(0)
                                      : reflectionOf(color, used.metallic, stage_.ambientLight()),
                    .metallic = used.metallic,
                    .roughness = used.roughness,
                    .unlit = used.unlit,
                    .blends = used.transparent || color.a < 1,
                    .doubleSided = used.doubleSided,
                    .sortingBias = stage_.sortingBias(used.renderQueue)};
    if (look != look_) {
        apply(look, source);
    }
    setVisible(true);
}

void SurfaceModel::hide() {
    setVisible(false);
}

void SurfaceModel::apply(const Look& look, const Component& source) {
    auto pixels = look.texture ? stage_.pixelsOf(look.texture) : nullptr;
    const Vec3 emission = glm::convertSRGBToLinear(glm::max(Vec3(look.emission), 0.0F));
    node_->setProperty("color", toQt(look.color));
    node_->setProperty("picture", QVariant::fromValue(pixels.get()));
    node_->setProperty("tiling", QVector2D(look.tiling.x, look.tiling.y));
    // Without a picture, or with nothing to reflect, the factor alone says what is given off.
    std::shared_ptr<QQuick3DTextureData> glow;
    if (pixels && glm::any(glm::greaterThan(look.reflection, Vec3(0)))) {
        if (glm::any(glm::greaterThan(emission, Vec3(0)))) {
            glow = stage_.glowOf(look.texture, glowLevels(emission, look.reflection), source);
        }
        // Past the reader's limit the picture stands in, and the glow darkens where it does.
        if (!glow) {
            glow = pixels;
        }
    }
    node_->setProperty("emission", QVector3D(emission.r, emission.g, emission.b));
    node_->setProperty("reflection",
                       QVector3D(look.reflection.r, look.reflection.g, look.reflection.b));
    node_->setProperty("glow", QVariant::fromValue(glow.get()));
    node_->setProperty("metallic", look.metallic);
    node_->setProperty("roughness", look.roughness);
    node_->setProperty("unlit", look.unlit);
    node_->setProperty("blends", look.blends);
    node_->setProperty("doubleSided", look.doubleSided);
    node_->setProperty("depthBias", look.sortingBias);
    pixels_ = std::move(pixels);
    glow_ = std::move(glow);
    look_ = look;
}

void SurfaceModel::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) {
        node_->setProperty("visible", visible);
    }
}

}  // namespace lumenstage
