// How the cost of giving the graphics device a model's meshes grows with their number.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QQuickWindow>

#include "lumenstage/device/render/mesh_geometry.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/scene/assets/mesh.h"

namespace lumenstage {
namespace {

/// Seconds to make the copies of that many new meshes, each of one triangle, while all are kept.
double secondsForMeshes(Stage& stage, int count) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    meshes.reserve(count);
    for (int index = 0; index < count; ++index) {
        meshes.push_back(std::make_shared<Mesh>(
            MeshData{.vertices = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, .triangles = {0, 1, 2}}));
    }
    std::vector<std::shared_ptr<MeshGeometry>> copies;
    copies.reserve(count);
    const auto start = std::chrono::steady_clock::now();
    for (const auto& mesh : meshes) {
        copies.push_back(stage.geometryOf(mesh));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Many meshes against a tenth as many, per mesh: about 1 when each costs the same however many
/// there are.
double meshGrowth() {
    constexpr int kFew = 2'000;
    constexpr int kMany = 10 * kFew;
    QQuickWindow window;
    Stage stage(*window.contentItem());
    double many = secondsForMeshes(stage, kMany);
    double few = secondsForMeshes(stage, kFew);
    for (int round = 1; round < 5; ++round) {
        many = std::min(many, secondsForMeshes(stage, kMany));
        few = std::min(few, secondsForMeshes(stage, kFew));
    }
    return many / (10 * few);
}

}  // namespace
}  // namespace lumenstage

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    std::printf("stage_mesh_growth %.2f 2\n", lumenstage::meshGrowth());
}
