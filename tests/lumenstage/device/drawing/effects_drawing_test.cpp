/*
 * Draws particles, a trail and a projected picture with the real painters and checks the colour at
 * chosen points of the world. The fixture's camera turns each point into a pixel. Looking takes a
 * step of the scene too, so time passes with each seenAt().
 */
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/effects/particle_system.h"
#include "lumenstage/scene/effects/projector.h"
#include "tests/lumenstage/device/drawing/drawing_test.h"

namespace lumenstage {
namespace {

class EffectsDrawingTest : public DrawingTest {
protected:
    QColor seenAt(Vec3 point) { return colorAt(draw(), Vec2(camera.worldToScreen(point))); }

    Camera& camera = loadComponents(R"({"type": "Camera"})").get<Camera>();
};

TEST_F(EffectsDrawingTest, AParticleIsARoundDotThatFadesAndGoes) {
    auto& system = load(R"({"position": [0, 1, 4], "scale": [2, 2, 2], "components": [
        {"type": "ParticleSystem", "rate": 0, "burst": 1, "speed": 0, "lifetime": 10,
         "startSize": 0.5, "endSize": 0.5, "startColor": "#ff8000", "endColor": "#ff800000"}]})")
                       .get<ParticleSystem>();
    EXPECT_THAT(seenAt({0, 1, 4}), looksLike("black"));
    system.Play();
    EXPECT_THAT(seenAt({0.1F, 1, 4}), looksLike("#ff8000"));
    // This point is 0.64 from the centre: inside a square of side 1, but outside a circle as wide.
    EXPECT_THAT(seenAt({0.45F, 1.45F, 4}), looksLike("black"));
    // With the steps of the looks before, about half the lifetime of 10 is over, so half the alpha
    // is left and #ff8000 over black gives #804000.
    run(4.94);
    EXPECT_THAT(seenAt({0, 1, 4}), looksLike("#804000"));
    run(5);
    EXPECT_THAT(seenAt({0, 1, 4}), looksLike("black"));
}

TEST_F(EffectsDrawingTest, ATrailThinsOutBehindItsObject) {
    SceneObject& comet = loadComponents(R"({"type": "TrailRenderer", "width": 0.4, "lifetime": 5,
        "material": {"unlit": true, "color": "lime"}})");
    for (int frame = 0; frame <= 20; ++frame) {
        comet.transform().setPosition({0.1F * static_cast<float>(frame) - 1, 0, 4});
        step();
    }
    // A half-width falling evenly from 0.2 at the head, x = 1, to nothing at x = -1 is 0.19 here
    // and 0.05 at x = -0.5, so 0.15 off the middle is inside here and outside there.
    EXPECT_THAT(seenAt({0.9F, 0.15F, 4}), looksLike("lime"));
    EXPECT_THAT(seenAt({-0.5F, 0, 4}), looksLike("lime"));
    EXPECT_THAT(seenAt({-0.5F, 0.15F, 4}), looksLike("black"));
}

TEST_F(EffectsDrawingTest, AProjectorCastsItsPictureUprightOntoAWall) {
    load(R"({"position": [0, 0, 4], "scale": [9, 9, 1], "components": [{"type": "MeshRenderer",
        "mesh": "quad", "material": {"unlit": true, "color": "yellow"}}]})");
    auto& projector = load(R"({"position": [0, 0, 2], "components": [{"type": "Projector",
        "orthographicSize": 0.6, "farClipPlane": 3, "material": {"unlit": true}}]})")
                          .get<Projector>();
    // The top row is red and green, the bottom row blue and fully transparent, so the wall's
    // yellow stays at the bottom right.
    projector.material->texture = std::make_shared<Texture>(
        Bitmap{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0}});
    EXPECT_THAT(seenAt({-0.3F, 0.3F, 4}), looksLike("red"));
    EXPECT_THAT(seenAt({0.3F, -0.3F, 4}), looksLike("yellow"));
    // Beyond the orthographic size of 0.6, so outside the picture.
    EXPECT_THAT(seenAt({-0.7F, 0.3F, 4}), looksLike("yellow"));

    // The wall is 2 away from the projector: within 3, but out of reach at 1.
    projector.farClipPlane = 1;
    EXPECT_THAT(seenAt({-0.3F, 0.3F, 4}), looksLike("yellow"));
}

}  // namespace
}  // namespace lumenstage
