#include <cmath>
#include <fstream>

#include <unistd.h>

#include "lumenstage/components/motion/lines.h"
#include "lumenstage/components/motion/projectile_launcher.h"
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/drawing/light.h"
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

    /// An 8 × 8 wall of matte cubes, each with a material of its own, that all show one picture of
    /// `side` × `side` pixels in bands of grey.
    std::vector<MeshRenderer*> texturedCubes(int side) {
        std::vector<std::uint8_t> pixels(4UL * side * side, 255);
        for (std::size_t at = 0; at < pixels.size(); at += 4) {
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), 3,
                        at / 4 % side * 255 / side);
        }
        const auto picture = std::make_shared<Texture>(Bitmap{side, side, std::move(pixels)});
        std::vector<MeshRenderer*> cubes;
        for (int index = 0; index < 64; ++index) {
            cubes.push_back(&load(R"({"position": [)" + std::to_string(index % 8 - 3.5) + ", " +
                                  std::to_string(index / 8 - 3.5) + R"(, 12],
                "scale": [0.8, 0.8, 0.8], "components": [{"type": "MeshRenderer", "mesh": "cube",
                "material": {}}]})")
                                 .get<MeshRenderer>());
            cubes.back()->material->texture = picture;
        }
        return cubes;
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

TEST_F(BudgetDrawingTest, TexturedMetalsThatGlowAlikeShareOneMapWhateverTheAmbientLightDoes) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator holds on to freed blocks, which then count as used";
#endif
    constexpr int kSide = 1024;
    constexpr std::ptrdiff_t kPicture = 4 * kSide * kSide;
    const auto held = [&] { return scene.shared<Holdings>().held(Holding::GlowMapBytes); };
    AmbientLight& ambient = scene.shared<AmbientLight>();
    ambient.color = {0.5F, 0.5F, 0.5F, 1};
    const std::ptrdiff_t before = residentBytes();
    const std::vector<MeshRenderer*> cubes = texturedCubes(kSide);
    draw();
    // Besides what the matte cubes take: one map with its copy on the device, and the device's
    // pipeline for a surface that glows; a map for each cube would take 64 times as much.
    const std::ptrdiff_t bound = residentBytes() - before + 8 * kPicture;
    for (MeshRenderer* cube : cubes) {
        cube->material->metallic = 1;
        cube->material->emission = {0.4F, 0.2F, 0.05F, 1};
    }
    const QImage lit = draw();
    EXPECT_LE(residentBytes() - before, bound);
    EXPECT_EQ(held(), kPicture);

    // A fade makes a map for each of its steps, and lets the last one go.
    for (int frame = 1; frame <= 8; ++frame) {
        ambient.color = {0.5F + 0.05F * frame, 0.5F, 0.5F, 1};
        draw();
    }
    EXPECT_LE(residentBytes() - before, bound + kPicture);
    EXPECT_EQ(held(), kPicture);
    ambient.color = {0.5F, 0.5F, 0.5F, 1};
    EXPECT_EQ(draw(), lit);
    EXPECT_THAT(platform.log.warnings, testing::IsEmpty());

    // Past the limit, a metal that would need a map of its own is drawn with its picture as one.
    const std::size_t most = limitOf(Holding::GlowMapBytes).most;
    for (std::size_t index = 0; index < cubes.size(); ++index) {
        cubes[index]->tint = {1, 1 - 0.01F * static_cast<float>(index), 1, 1};
    }
    draw();
    EXPECT_EQ(held(), most / kPicture * kPicture);
    EXPECT_THAT(platform.log.warnings,
                testing::ElementsAre(testing::HasSubstr(" bytes of glow maps at once")));
    for (MeshRenderer* cube : cubes) {
        cube->object().destroy();
    }
    draw();
    EXPECT_EQ(held(), 0);
}

}  // namespace
}  // namespace lumenstage
