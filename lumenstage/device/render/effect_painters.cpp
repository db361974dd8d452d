/*
 * Draws particle systems, trails and projectors. Each kind has a small class with show and hide,
 * which Counterparts creates for a component once the camera sees it and then drives pass by pass.
 * Particle squares and trail bands depend on where the camera is, so their meshes are rebuilt at
 * each show, while a projector supplies its own footprint. All three hand geometry, material and
 * tint to a SurfaceModel.
 */
#include <algorithm>
#include <cmath>

#include "lumenstage/device/render/counterparts.h"
#include "lumenstage/device/render/mesh_geometry.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/device/render/surface_model.h"
#include "lumenstage/device/render/world_painters.h"
#include "lumenstage/scene/effects/particle_system.h"
#include "lumenstage/scene/effects/projector.h"
#include "lumenstage/scene/effects/trail_renderer.h"

namespace lumenstage {
namespace {

/// What particles without a material look like. There is one for each scene.
struct SoftDot {
    static constexpr int kPixels = 32;

    SoftDot() {
        // White and opaque throughout; the loop rewrites only the alpha bytes.
        Bitmap dot{kPixels, kPixels, std::vector<std::uint8_t>(4UL * kPixels * kPixels, 255)};
        for (int pixel = 0; pixel < kPixels * kPixels; ++pixel) {
            // Maps pixel centres to the range from -1 to 1: column 0 gives 0.5 / 16 - 1, about
            // -0.97, and column 31 gives about 0.97.
            const Vec2 offset =
                (Vec2(pixel % kPixels, pixel / kPixels) + 0.5F) * (2.0F / kPixels) - 1.0F;
            // Opaque up to a radius of 0.3 and empty from 1 on, so the corners vanish and no hard
            // edge shows.
            dot.pixels[4 * pixel + 3] =
                std::lround(255 * (1 - glm::smoothstep(0.3F, 1.0F, glm::length(offset))));
        }
        material.texture = std::make_shared<Texture>(std::move(dot));
        material.unlit = true;
    }

    Material material;
};

/// Effects fade out whatever their material says.
Material blending(Material material) {
    // The parameter is a copy, so a material shared with other components keeps its own setting.
    material.transparent = true;
    return material;
}

class DrawnParticles {
public:
    explicit DrawnParticles(Stage& stage) : model_(stage) {}

    // Builds one square of four vertices and two triangles for each particle, spanned by the
    // camera's right and up directions so that it lies parallel to the picture.
    void show(const ParticleSystem& system, const Camera& camera) {
        const Transform& view = camera.transform();
        // One axis stands for the whole scale. The sign is dropped because a negative factor would
        // turn the squares upside down.
        const float scale = std::abs(system.transform().worldScale().x);
        const Vec3 right = view.right() * scale;
        // Downward, because v grows from the top of the texture to its bottom.
        const Vec3 down = -view.up() * scale;

        MeshData squares;
        std::vector<Color> colors;
        for (const ParticleSystem::Particle& particle : system.particles()) {
            const Vec3 centre = system.transform().toWorld(particle.position);
            // Taken before the four vertices are added. For the second particle it is 4, which
            // gives the triangles 4, 5, 6 and 4, 6, 7.
            const int first = static_cast<int>(squares.vertices.size());
            for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                // The corners run from -0.5 to 0.5, so the size is a full edge. With a size of 2,
                // uv (1, 0) lands 1 to the right and 1 up.
                const Vec2 corner = (uv - 0.5F) * system.sizeOf(particle);
                squares.vertices.push_back(centre + right * corner.x + down * corner.y);
                squares.uvs.push_back(uv);
            }
            // Resizing fills only the new places, so the four vertices just added get this
            // particle's colour and earlier ones keep theirs.
            colors.resize(squares.vertices.size(), system.colorOf(particle));
            squares.triangles.insert(squares.triangles.end(),
                                     {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // A single vertex with an infinite or NaN coordinate empties the whole mesh for this pass.
        if (!std::ranges::all_of(squares.vertices, isFinite)) {
            squares = {};
        }
        // Assigned after the check, so that their number matches the vertices that are left. They
        // point back toward the camera.
        squares.normals.assign(squares.vertices.size(), -view.forward());
        geometry_->setData(squares, colors);

        const Material material = blending(
            system.material ? *system.material : system.scene().shared<SoftDot>().material);
        model_.show(system, geometry_, &material, system.tint);
    }

    void hide() { model_.hide(); }

private:
    // Kept from pass to pass and refilled, so the model is given the same geometry object each
    // time.
    std::shared_ptr<MeshGeometry> geometry_ = std::make_shared<MeshGeometry>();
    SurfaceModel model_;
};

class DrawnTrail {
public:
    explicit DrawnTrail(Stage& stage) : model_(stage) {}

    void show(const TrailRenderer& trail, const Camera& camera) {
        MeshData band = ribbon(trail.points(), trail.width, false, camera.transform().position());
        // Tapers the band. Vertices come in pairs, so 6 and 7 both belong to point 3. Where uv.x
        // is 0 a vertex falls onto its point, at 0.25 it keeps a quarter of its distance, and at 1
        // it stays put.
        for (std::size_t index = 0; index < band.vertices.size(); ++index) {
            band.vertices[index] =
                glm::mix(trail.points()[index / 2], band.vertices[index], band.uvs[index].x);
        }
        geometry_->setData(band);
        model_.show(trail, geometry_, trail.material.get(), trail.tint);
    }

    void hide() { model_.hide(); }

private:
    std::shared_ptr<MeshGeometry> geometry_ = std::make_shared<MeshGeometry>();
    SurfaceModel model_;
};

class DrawnProjection {
public:
    explicit DrawnProjection(Stage& stage) : stage_(stage), model_(stage) {}

    void show(Projector& projector, const Camera& /*camera*/) {
        // Without a material of its own, the projector gets a default one that is likewise made to
        // blend.
        const Material material = blending(projector.material ? *projector.material : Material());
        // The stage supplies the geometry for the footprint, so none is kept here.
        model_.show(projector, stage_.geometryOf(projector.footprint()), &material, Color(1));
    }

    void hide() { model_.hide(); }

private:
    Stage& stage_;
    SurfaceModel model_;
};

}  // namespace

// Counterparts looks after visibility and lifetime, so another effect of this kind needs only a
// class with show and hide and a function like these.
std::unique_ptr<Painter> makeParticlePainter(Stage& stage) {
    return std::make_unique<Counterparts<ParticleSystem, DrawnParticles>>(stage);
}

std::unique_ptr<Painter> makeTrailPainter(Stage& stage) {
    return std::make_unique<Counterparts<TrailRenderer, DrawnTrail>>(stage);
}

std::unique_ptr<Painter> makeProjectorPainter(Stage& stage) {
    return std::make_unique<Counterparts<Projector, DrawnProjection>>(stage);
}

}  // namespace lumenstage
