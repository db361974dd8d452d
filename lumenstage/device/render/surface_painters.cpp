/*
 * Draws mesh and line renderers as surface models in the stage's world, through one type for each
 * that Counterparts is given. A mesh is placed by its transform and shares its geometry through
 * the stage. A line has a geometry of its own, built in world space, so its model is never placed.
 */
#include <tuple>
#include <utility>

#include "lumenstage/device/render/counterparts.h"
#include "lumenstage/device/render/mesh_geometry.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/device/render/surface_model.h"
#include "lumenstage/device/render/world_painters.h"
#include "lumenstage/scene/drawing/renderers.h"

namespace lumenstage {
namespace {

class DrawnMesh {
public:
    explicit DrawnMesh(Stage& stage) : stage_(stage), model_(stage) {}

    void show(const MeshRenderer& renderer, const Camera& /*camera*/) {
        model_.place(renderer.transform());
        // geometryOf is asked on every call, so a mesh edited in place is copied again; without a
        // mesh, the null geometry hides the model.
        model_.show(renderer, renderer.mesh ? stage_.geometryOf(renderer.mesh) : nullptr,
                    renderer.material.get(), renderer.tint);
    }

    void hide() { model_.hide(); }

private:
    Stage& stage_;
    SurfaceModel model_;
};

class DrawnLine {
public:
    explicit DrawnLine(Stage& stage) : model_(stage) {}

    void show(const LineRenderer& line, const Camera& camera) {
        const Vec3 eye = camera.transform().position();
        // The eye is part of the shape because the band faces it: moving the camera rebuilds the
        // band, turning it on the spot does not.
        const Shape shape{line.revision(), line.transform().revision(),
                          line.width,      line.useWorldSpace,
                          line.loop,       eye};
        if (std::exchange(shape_, shape) != shape) {
            std::vector<Vec3> points = line.points();
            for (Vec3& point : points) {
                point = line.useWorldSpace ? point : line.transform().toWorld(point);
            }
            // Fewer than two points leave the geometry empty, and the model then hides itself.
            geometry_->setData(ribbon(points, line.width, line.loop, eye));
        }
        model_.show(line, geometry_, line.material.get(), line.tint);
    }

    void hide() { model_.hide(); }

private:
    /// All that the ribbon depends on.
    using Shape = std::tuple<std::uint64_t, std::uint64_t, float, bool, bool, Vec3>;

    Shape shape_;
    std::shared_ptr<MeshGeometry> geometry_ = std::make_shared<MeshGeometry>();
    SurfaceModel model_;
};

}  // namespace

std::unique_ptr<Painter> makeMeshPainter(Stage& stage) {
    return std::make_unique<Counterparts<MeshRenderer, DrawnMesh>>(stage);
}

std::unique_ptr<Painter> makeLinePainter(Stage& stage) {
    return std::make_unique<Counterparts<LineRenderer, DrawnLine>>(stage);
}

}  // namespace lumenstage
