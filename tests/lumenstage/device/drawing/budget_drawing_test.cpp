#include <cmath>
#include <fstream>

#include <unistd.h>

#include "lumenstage/components/motion/lines.h"
#include "lumenstage/components/motion/projectile_launcher.h"
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "tests/lumenstage/device/drawing/drawing_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

/// What the process holds in memory, graphics included, for the device draws in it here.
std::ptrdiff_t residentBytes() {
    std::ifstream status("/proc/self/statm");
    std::ptrdiff_t size = 0;
    std::ptrdiff_t resident = 0;
    status >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// A square a unit across, at `x` and `y` in a wall in front of the camera.
std::string square(int index, const std::string& material) {
    return R"({"name": "Square )" + std::to_string(index) + R"(", "position": [)" +
           std::to_string(index % 8 - 4) + ", " + std::to_string(index / 8 % 6 - 3) +
           R"(, 10], "components": [{"type": "MeshRenderer", "mesh": "quad", "material": )" +
           material + "}]}";
}

std::string pictures(int count) {
    std::string squares;
    std::map<std::string, std::string> files;
    for (int index = 0; index < count; ++index) {
        const std::string path = "p" + std::to_string(index) + ".png";
        files[path] = FakePictureDecoder::file(255, 255);
        squares +=
            (index ? "," : "") + square(index, R"({"unlit": true, "texture": ")" + path + R"("})");
    }
    return bundleOf(R"({"name": "Wall", "children": [)" + squares + "]}", files);
}

/// A flat fan of triangles whose corners all lie in the file's buffer.
std::string model(int corners) {
    std::string buffer;
    for (int corner = 0; corner < corners; ++corner) {
        const float angle = 6.283F * static_cast<float>(corner) / static_cast<float>(corners);
        buffer += bytesOf(std::cos(angle), std::sin(angle), 0.0F);
    }
    const std::string length = std::to_string(buffer.size());
    return bundleOf(R"({"name": "Disc", "position": [0, 0, 10], "model": "disc.gltf"})",
                    {{"disc.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0},
                                                            "mode": 6}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" +
                                       std::to_string(corners) + R"(, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": )" +
                                       length + R"(}],
        "buffers": [{"uri": "disc.bin", "byteLength": )" +
                                       length + "}]}"},
                     {"disc.bin", buffer}});
}

class BudgetDrawingTest : public DrawingTest {
protected:
    BudgetDrawingTest() {
        // The first picture and the first mesh make the device's pipelines, which last.
        load(square(0, R"({"unlit": true, "texture": "p.png"})"), "",
             {{"p.png", FakePictureDecoder::file(2, 2)}});
        draw();
    }

    Camera& camera = loadComponents(R"({"type": "Camera"})").get<Camera>();
};

TEST_F(BudgetDrawingTest, WhatABundleDrawsAddsAtMostTwiceWhatItIsCharged) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator holds on to freed blocks, which then count as used";
#endif
    const std::pair<const char*, std::string> cases[] = {
        {"64 pictures", pictures(64)},
        {"a model of 400,000 corners", model(400'000)},
    };
    // Each stays, so that what one gives back does not hide what the next takes.
    std::vector<std::shared_ptr<Bundle>> drawn;
    for (const auto& [what, zip] : cases) {
        const std::ptrdiff_t before = residentBytes();
        drawn.push_back(BundleLoader::load(scene, zip));
        drawn.back()->loadTemplate(0)->instantiate();
        draw();
        // The files stay unpacked in the bundle, beside what is decoded from them.
        const std::ptrdiff_t growth = residentBytes() - before - std::ssize(zip);
        const auto charged = static_cast<std::ptrdiff_t>(drawn.back()->chargedMemory());
        EXPECT_LE(growth, 2 * charged) << what << ": grew by " << growth << ", charged " << charged;
    }
}

TEST_F(BudgetDrawingTest, AnArcDrawnAgainAndAgainTakesTheRoomOfOne) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator holds on to freed blocks, which then count as used";
#endif
    auto& launcher = load(R"({"components": [{"type": "ProjectileLauncher", "projectile": "Ball",
        "target": "Goal", "arcStageObject": "Arc", "arcHeight": 2, "gravity": -4,
        "arcRenderType": "Mesh", "meshWidth": 0.2, "numLineSegments": )" +
                          std::to_string(kMostLinePoints) + R"(}], "children": [
        {"name": "Ball", "position": [0, 1, 5], "components": [{"type": "RigidBody"}]},
        {"name": "Goal", "position": [0, 2.5, 11]}, {"name": "Arc"}]})")
                         .get<ProjectileLauncher>();
    step();
    launcher.DrawProjectileArc();
    draw();
    const std::ptrdiff_t before = residentBytes();
    // As an arc that follows its target does, or one that is drawn out bit by bit.
    for (int time = 1; time <= 8; ++time) {
        launcher.lerp = 1 - 0.01F * static_cast<float>(time);
        launcher.DrawProjectileArc();
        draw();
    }
    // What the device holds of one strip: two corners of 32 bytes and twelve indices a segment. A
    // new copy each time would take eight of them.
    constexpr std::ptrdiff_t kStrip = kMostLinePoints * (2 * 32 + 12 * 4);
    EXPECT_LE(residentBytes() - before, 2 * kStrip);
}

}  // namespace
}  // namespace lumenstage
