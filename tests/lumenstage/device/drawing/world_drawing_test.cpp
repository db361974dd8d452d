/*
 * Renders small scenes and compares single pixels with the colours expected there. A test loads
 * objects from JSON, changes them through the returned references and calls seenAt(), which draws
 * a new frame and uses the scene's own camera to turn a world point into a pixel. Drawing and
 * projection are therefore checked against each other. Where nothing is drawn the pixel is black,
 * which is how the tests show that something is absent.
 */
#include <QQmlComponent>

#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "tests/lumenstage/device/drawing/drawing_test.h"

namespace lumenstage {
namespace {

class WorldDrawingTest : public DrawingTest {
protected:
    /// An unlit square one unit across.
    MeshRenderer& addSquare(Vec3 position, const std::string& material) {
        // The material text is spliced in after a comma, so it must hold at least one JSON member
        // and no trailing comma. Tests of lighting set unlit to false afterwards.
        SceneObject& square = load(R"({"components": [{"type": "MeshRenderer", "mesh": "quad",
            "material": {"unlit": true, )" +
                                   material + "}}]}");
        square.transform().setPosition(position);
        return square.get<MeshRenderer>();
    }

    /// The colour drawn where the scene's own camera says that the point is.
    QColor seenAt(Vec3 point) { return colorAt(draw(), Vec2(camera.worldToScreen(point))); }

    Camera& camera = loadComponents(R"({"type": "Camera"})").get<Camera>();
};

TEST_F(WorldDrawingTest, DrawsThingsWhereTheCameraProjectsThemAndOnlyFromTheFront) {
    camera.transform().setPosition({-2, 1, -1});
    // The off-centre position and tilted up vector would expose a projection that is right only
    // for a camera looking straight ahead.
    camera.transform().lookAt({0, 0, 4}, {0.3F, 1, 0});
    Transform& square = addSquare({0.8F, 1, 4}, R"("color": "#ff8040")").transform();
    // The square reaches from 0.3 to 1.3 in x and from 0.5 to 1.5 in y, so the first point lies
    // just inside a corner and the second 0.1 above the edge.
    EXPECT_THAT(seenAt({1.2F, 1.4F, 4}), looksLike("#ff8040"));
    EXPECT_THAT(seenAt({0.8F, 1.6F, 4}), looksLike("black"));

    // A negative scale mirrors the square and reverses its winding, yet its front must stay
    // visible. The doubled height now reaches y = 2 and covers 1.6.
    square.setLocalScale({-1, 2, 1});
    EXPECT_THAT(seenAt({0.8F, 1.6F, 4}), looksLike("#ff8040"));

    square.rotate(kUp, 180);
    EXPECT_THAT(seenAt({0.8F, 1, 4}), looksLike("black"));
}

TEST_F(WorldDrawingTest, ShowsATextureUprightAndFollowsChangesOfMeshAndMaterial) {
    MeshRenderer& square = addSquare({0, 0, 3}, R"("color": "white")");
    square.material->texture = std::make_shared<Texture>(
        Bitmap{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 128, 128, 255}});
    // The bitmap's first pixel appears at the upper left and its last at the lower right, so rows
    // run from the top down.
    EXPECT_THAT(seenAt({-0.25F, 0.25F, 3}), looksLike("red"));
    EXPECT_THAT(seenAt({0.25F, -0.25F, 3}), looksLike("#808080"));

    square.material->texture = nullptr;
    square.tint = {0, 0, 1, 1};
    // The point (0.1, 0.7) is inside the triangle, as 0.1 + 0.7 < 1, but above the old square. The
    // point (-0.25, 0.25) is the reverse, so the pair shows that the new vertices replaced the old
    // ones.
    square.mesh->setData({.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .triangles = {0, 1, 2}});
    EXPECT_THAT(seenAt({0.1F, 0.7F, 3}), looksLike("blue"));
    EXPECT_THAT(seenAt({-0.25F, 0.25F, 3}), looksLike("black"));
}

TEST_F(WorldDrawingTest, BlendsByDistanceUnlessTheRenderQueueSaysOtherwise) {
    addSquare({0, 0, 3}, R"("color": "red", "transparent": true)");
    MeshRenderer& behind = addSquare({0, 0, 30}, R"("color": "#0000ff80")");
    // The far square is drawn first, and the near red one then covers it completely.
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike("red"));

    // Now the far square is drawn last and blends over the near one, which must not hide it by
    // depth. Alpha 0x80 leaves 127 of the red and adds 128 of blue, giving #7f0080.
    behind.material->renderQueue = 2001;
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike("#7f0080"));
}

TEST_F(WorldDrawingTest, LeavesOutWhatIsCulledInactiveOrDestroyed) {
    SceneObject& square = addSquare({0, 0, 3}, R"("color": "red")").object();
    const auto isDrawn = [&] { return seenAt({0, 0, 3}) != Qt::black; };
    square.setLayer(31);
    EXPECT_TRUE(isDrawn());
    // The mask keeps every layer except 31. Each later step first makes the square visible again,
    // so that a black pixel has only one possible cause.
    camera.cullingMask = {~LayerMask::of(31).bits};
    EXPECT_FALSE(isDrawn());
    square.setLayer(0);
    EXPECT_TRUE(isDrawn());
    square.setActive(false);
    EXPECT_FALSE(isDrawn());
    square.setActive(true);
    EXPECT_TRUE(isDrawn());
    square.destroy();
    EXPECT_FALSE(isDrawn());
}

TEST_F(WorldDrawingTest, LightsShineForwardAndWithinTheirRange) {
    addSquare({0, 0, 3}, R"("roughness": 1)").material->unlit = false;
    scene.shared<AmbientLight>().color = {0, 0, 0.5F, 1};
    // Only the ambient light is present here: half of 255 rounds to 128, or 0x80, in blue.
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike("#000080"));

    Light& light = loadComponents(R"({"type": "Light", "color": "red"})").get<Light>();
    EXPECT_GT(seenAt({0, 0, 3}).red(), 200);
    light.transform().rotate(kUp, 180);
    EXPECT_LT(seenAt({0, 0, 3}).red(), 10);

    // The light still faces away from the square, so a lit pixel shows that a point light ignores
    // direction. The square is 3 away, and a range of 1 then falls short of it.
    light.kind = Light::Kind::Point;
    EXPECT_GT(seenAt({0, 0, 3}).red(), 100);
    light.range = 1;
    EXPECT_LT(seenAt({0, 0, 3}).red(), 30);

    light.kind = Light::Kind::Spot;
    light.range = 30;
    light.spotAngle = 10;
    light.transform().rotate(kUp, 180);
    // spotAngle is the full width of the cone. Half of 10 degrees reaches 3 * tan(5°), about 0.26,
    // to the side at this distance, so 0.18 is lit and 0.32 is not.
    EXPECT_GT(seenAt({0.18F, 0, 3}).red(), 100);
    EXPECT_LT(seenAt({0.32F, 0, 3}).red(), 10);
}

TEST_F(WorldDrawingTest, MetalsReflectTheAmbientLightThatMatteSurfacesDiffuse) {
    // With no light but the ambient one, a metal looks as a matte surface of its colour does.
    const auto lit = [&](const std::string& material) {
        MeshRenderer& square = addSquare({0, 0, 3}, material);
        square.material->unlit = false;
        const QColor seen = seenAt({0, 0, 3});
        // The next call puts its square in the same place, so this one has to be gone by then.
        square.object().destroy();
        return seen;
    };
    // The expected colours are the surface colour times the ambient light, and the same brass
    // value must hold for all three metallic settings. At 0.8, #c9a227 (201, 162, 39) becomes
    // about (161, 130, 31), which is #a1821f. At 0.4 the result is slightly darker than the plain
    // product of the bytes, as when multiplying in linear light.
    for (const auto& [ambient, matteWhite, matteBrass] :
         {std::tuple{Color(0.4F, 0.4F, 0.4F, 1), "#666666", "#4f3e0a"},
          {Color(0.8F, 0.8F, 0.8F, 1), "#cccccc", "#a1821f"},
          {Color(0.66F, 0.68F, 0.73F, 1), "#a8adba", "#846d18"}}) {
        scene.shared<AmbientLight>().color = ambient;
        EXPECT_THAT(lit(R"("roughness": 1)"), looksLike(matteWhite));
        for (const char* metallic : {"0", "0.8", "1"}) {
            EXPECT_THAT(lit(R"("color": "#c9a227", "metallic": )" + std::string(metallic)),
                        looksLike(matteBrass))
                << "metallic " << metallic;
        }
    }
}

TEST_F(WorldDrawingTest, AMetalGivesOffItsOwnGlowWhateverTheAmbientLight) {
    // What the metal reflects of the surroundings adds to its glow, and never takes its place.
    MeshRenderer& square = addSquare({0, 0, 3}, R"("metallic": 1, "emission": "red")");
    square.material->unlit = false;
    const auto blackAndWhite = std::make_shared<Texture>(
        Bitmap{2, 2, {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255}});
    const Color grey(0.6F, 0.6F, 0.6F, 1);
    // Black parts of a metal reflect nothing and show the red glow alone. White parts add the
    // grey, 0.6 * 255 = 153 or 0x99, to green and blue, while red is already full: #ff9999.
    // Without a texture both points behave as white.
    for (const auto& [textured, ambient, onBlack, onWhite] :
         {std::tuple{true, Color(0, 0, 0, 1), "red", "red"},
          {true, grey, "red", "#ff9999"},
          {false, Color(0, 0, 0, 1), "red", "red"},
          {false, grey, "#ff9999", "#ff9999"}}) {
        square.material->texture = textured ? blackAndWhite : nullptr;
        scene.shared<AmbientLight>().color = ambient;
        const QImage drawn = draw();
        const auto at = [&](Vec3 point) {
            return colorAt(drawn, Vec2(camera.worldToScreen(point)));
        };
        EXPECT_THAT(at({-0.25F, 0.25F, 3}), looksLike(onBlack))
            << "textured " << textured << ", ambient " << ambient.r;
        EXPECT_THAT(at({0.25F, 0.25F, 3}), looksLike(onWhite))
            << "textured " << textured << ", ambient " << ambient.r;
    }
}

TEST_F(WorldDrawingTest, DrawsLinesAtTheirWidthInEitherSpace) {
    LineRenderer& line = load(R"({"position": [0, 0, 4], "components": [{"type": "LineRenderer",
        "points": [[-1, 0, 0], [1, 0, 0], [0, 1, 0]], "width": 0.2,
        "material": {"unlit": true}}]})")
                             .get<LineRenderer>();
    // Half of the width 0.2 lies on each side of the line, so 0.08 below it is covered and 0.13 is
    // not.
    EXPECT_THAT(seenAt({0, -0.08F, 4}), looksLike("white"));
    EXPECT_THAT(seenAt({0, -0.13F, 4}), looksLike("black"));
    EXPECT_THAT(seenAt({-0.5F, 0.5F, 4}), looksLike("black"));
    // The point (-0.5, 0.5) is the middle of the edge from the last point back to the first, which
    // exists only in a loop.
    line.loop = true;
    EXPECT_THAT(seenAt({-0.5F, 0.5F, 4}), looksLike("white"));

    line.loop = false;
    line.useWorldSpace = true;
    // Taken as local points these would lie at z = 6 because the object stands at z = 4, and the
    // pixel checked next would miss the line.
    line.setPoints({{0, -1, 2}, {0, 1, 2}});
    EXPECT_THAT(seenAt({0.08F, 0.9F, 2}), looksLike("white"));
    line.setPoints({});
    EXPECT_THAT(seenAt({0, 0, 2}), looksLike("black"));
}

TEST_F(WorldDrawingTest, PutsTheCameraImageBehindTheWorldWhileTheSessionShowsIt) {
    QQmlComponent green(&stage.engine());
    green.setData("import QtQuick; Rectangle { color: 'lime' }", {});
    const std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem*>(green.create()));
    stage.setCameraImage(image.get());
    addSquare({0, 0, 3}, R"("color": "#ff000080")");
    // The image is already set, but without a running session the background stays black. This
    // point is above the square, whose top is at y = 0.5.
    EXPECT_THAT(seenAt({0, 1, 3}), looksLike("black"));

    platform.ar.enabled = true;
    platform.ar.track();
    EXPECT_THAT(seenAt({0, 1, 3}), looksLike("lime"));
    // Half-transparent red over lime shows that the image lies behind the world: 128 of red and
    // 127 of green make #807f00.
    EXPECT_THAT(seenAt({0, 0, 3}), looksLike("#807f00"));

    stage.setCameraImage(nullptr);
    // The test owns the image, so the stage must let go of it before the unique_ptr deletes it.
    EXPECT_EQ(image->parentItem(), nullptr);
}

}  // namespace
}  // namespace lumenstage
