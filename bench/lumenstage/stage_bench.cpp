// How the cost of giving the graphics device a model's meshes grows with their number, and what a
// fade of the ambient light adds to drawing metals that glow.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QQuickWindow>

#include "lumenstage/core/runtime.h"
#include "lumenstage/device/render/mesh_geometry.h"
#include "lumenstage/device/render/painter.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/scene/assets/mesh.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/scene.h"
#include "tests/lumenstage/support/fake_platform.h"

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

/// 20 frames of 64 squares of a glowing metal that share a picture, drawn while the ambient light
/// fades, against 20 drawn while it stays: about 1 when a step of the fade makes one map of their
/// glow, however many squares show it.
double glowFade() {
    constexpr int kFrames = 20;
    constexpr int kSide = 1024;
    FakePlatform platform;
    Scene scene(platform.services, runtimeRegistry());
    QQuickWindow window;
    window.resize(640, 640);
    window.contentItem()->setSize(window.size());
    Stage stage(*window.contentItem());
    const std::vector<std::unique_ptr<Painter>> painters = makePainters(stage);
    scene.createObject("Camera").add<Camera>();

    std::vector<std::uint8_t> pixels(4UL * kSide * kSide);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        pixels[at] = static_cast<std::uint8_t>(at % 4 == 3 ? 255 : at / 4 % kSide / 4);
    }
    const auto picture = std::make_shared<Texture>(Bitmap{kSide, kSide, std::move(pixels)});
    const auto square = std::make_shared<Mesh>(MeshData{
        .vertices = {{-0.4F, -0.4F, 0}, {0.4F, -0.4F, 0}, {0.4F, 0.4F, 0}, {-0.4F, 0.4F, 0}},
        .triangles = {0, 1, 2, 0, 2, 3},
        .uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}}});
    for (int index = 0; index < 64; ++index) {
        SceneObject& object = scene.createObject("Metal");
        object.transform().setPosition({index % 8 - 3.5F, index / 8 - 3.5F, 12});
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = square;
        renderer.material = std::make_shared<Material>();
        renderer.material->texture = picture;
        renderer.material->metallic = 1;
        renderer.material->emission = {0.4F, 0.2F, 0.05F, 1};
        renderer.material->doubleSided = true;
    }

    AmbientLight& ambient = scene.shared<AmbientLight>();
    int step = 0;
    const auto framesWith = [&](bool fading) {
        return [&, fading] {
            const auto start = std::chrono::steady_clock::now();
            for (int frame = 0; frame < kFrames; ++frame) {
                const float level =
                    fading ? 0.3F + 0.4F * static_cast<float>(++step % 50) / 50 : 0.5F;
                ambient.color = {level, level, level, 1};
                scene.step(1.0 / 60);
                for (const auto& painter : painters) {
                    painter->paint(scene);
                }
                window.grabWindow();
            }
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    };
    framesWith(false)();
    double fading = framesWith(true)();
    double steady = framesWith(false)();
    for (int round = 1; round < 5; ++round) {
        fading = std::min(fading, framesWith(true)());
        steady = std::min(steady, framesWith(false)());
    }
    return fading / steady;
}

}  // namespace
}  // namespace lumenstage

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    std::printf("stage_mesh_growth %.2f 2\n", lumenstage::meshGrowth());
    std::printf("stage_glow_fade %.2f 2\n", lumenstage::glowFade());
}
