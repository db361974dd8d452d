/*
 * Checks the throwing of a ball along a computed arc, the drawing of that arc as a line or a
 * strip, and a simpler launcher that pushes a body once. The fixture loads one launcher with ball,
 * goal and arc; drawing reads the launcher's public settings at each call, so the tests change
 * them and draw again. Strips of different launchers share one limit on segments, which is counted
 * for as long as a strip exists.
 */
#include "lumenstage/components/motion/launcher.h"
#include "lumenstage/components/motion/lines.h"
#include "lumenstage/components/motion/projectile_launcher.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/effects/trail_renderer.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The ball climbs 2 m in a second and falls half a metre in half a second, 6 m from its start.
class ProjectileLauncherTest : public SceneTest {
protected:
    ProjectileLauncherTest() { step(); }

    // This member has to come first: its initializer loads the scene in which the next three look
    // up their objects. The JSON gives Arc no renderers, so the launcher has added both by the
    // time loading ends.
    ProjectileLauncher& launcher = load(R"({"components": [{"type": "ProjectileLauncher",
        "projectile": "Ball", "target": "Goal", "arcStageObject": "Arc", "arcHeight": 2,
        "gravity": -4, "initialSpin": [0, 1, 0], "meshWidth": 0.2}], "children": [
        {"name": "Ball", "position": [0, 1, 0],
         "components": [{"type": "RigidBody"}, {"type": "TrailRenderer"}]},
        {"name": "Goal", "position": [0, 2.5, 6]}, {"name": "Arc", "position": [1, 0, 0]}]})")
                                       .get<ProjectileLauncher>();
    const LineRenderer& line = component<LineRenderer>("Arc");
    const MeshRenderer& strip = component<MeshRenderer>("Arc");
    const RigidBody& ball = component<RigidBody>("Ball");
};

TEST_F(ProjectileLauncherTest, TheSpaceKeyThrowsTheBallOntoTheTargetAndFetchesItBack) {
    const TrailRenderer& trail = component<TrailRenderer>("Ball");
    launcher.DrawProjectileArc();
    run(1);
    EXPECT_FALSE(trail.enabled());
    platform.input.reportKey("Space");
    step();
    EXPECT_TRUE(trail.enabled());
    run(1);
    // The ball leaves at 4 upward and 4 forward. After a second it is at 1 + 4 - 2 = 3 in height,
    // its highest point, and 4 along the way.
    EXPECT_THAT(ball.transform().position(), isNear({0, 3, 4}, 0.02F));
    EXPECT_THAT(ball.angularVelocity(), isNear(kUp));
    run(0.5);
    EXPECT_THAT(ball.transform().position(), isNear({0, 2.5F, 6}, 0.02F));

    // With the ball thrown, the same key brings it back and switches the trail off again.
    platform.input.reportKey("Space");
    run(1);
    EXPECT_THAT(ball.transform().position(), isNear({0, 1, 0}));
    EXPECT_FALSE(trail.enabled());
    EXPECT_THAT(platform.log.infos, ElementsAre("Launch!", "Reset!"));
}

TEST_F(ProjectileLauncherTest, DrawsAPortionOfTheArcAsALineOrAStrip) {
    // The portion is held between 0 and 1 and cut to whole segments, with one point more than
    // segments: 0.125 of 100 gives 12 segments and 13 points, and -1 leaves the starting point
    // alone.
    for (const auto& [portion, points] : {std::pair(0.5F, 51), {0.125F, 13}, {-1, 1}, {9, 101}}) {
        launcher.lerp = portion;
        launcher.DrawProjectileArc();
        EXPECT_THAT(line.points(), SizeIs(points));
    }
    // Points are in the arc object's own space: the goal at x 0 seen from an arc at x 1 is at -1.
    EXPECT_THAT(line.points().back(), isNear({-1, 2.5F, 6}));
    EXPECT_TRUE(line.enabled() && !strip.enabled());

    launcher.arcRenderType = ArcRenderType::Mesh;
    launcher.numLineSegments = 3;
    // Of 3 segments 0.7 makes 2.1, so 2 are drawn, with 3 pairs of vertices. The last pair lies at
    // the top of the arc, 0.1 to each side, half the mesh width.
    launcher.lerp = 0.7F;
    launcher.DrawProjectileArc();
    EXPECT_TRUE(strip.enabled() && !line.enabled());
    const MeshData& mesh = strip.mesh->data();
    ASSERT_THAT(mesh.vertices, SizeIs(6));
    EXPECT_THAT(mesh.vertices[4], isNear({-0.9F, 3, 4}));
    EXPECT_THAT(mesh.vertices[5], isNear({-1.1F, 3, 4}));
    // Each segment takes 12 indexes, two triangles for each side of the strip. The segment that is
    // not drawn keeps its 12 as zeros, triangles without any area.
    EXPECT_EQ(mesh.triangles, (std::vector{0, 1, 2, 2, 1, 3, 0, 2, 1, 1, 2, 3, 2, 3, 4, 4, 3, 5,
                                           2, 4, 3, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ProjectileLauncherTest, AnImpossibleArcWarnsAndKeepsTheLastOne) {
    launcher.DrawProjectileArc();
    const std::vector<Vec3> drawn = line.points();
    // The goal is 1.5 above the ball, so an arc of height 1 cannot reach it. The others fail on
    // gravity that is not downward, or on a segment count that is not positive or is too large.
    const std::tuple<float, float, int> cases[] = {
        {1, -4, 100}, {2, 0, 100}, {2, 4, 100}, {2, -4, 0}, {2, -4, -3}, {2, -4, 2'000'000'000}};
    for (const auto& settings : cases) {
        std::tie(launcher.arcHeight, launcher.gravity, launcher.numLineSegments) = settings;
        launcher.DrawProjectileArc();
        // Emptying the log here lets each case count its own warning.
        EXPECT_THAT(std::exchange(platform.log.warnings, {}), SizeIs(1));
        EXPECT_EQ(line.points(), drawn);
        EXPECT_THAT(launcher.initialVelocity, isNear({0, 4, 4}));
        passQuietTime();
    }
}

TEST_F(ProjectileLauncherTest, AllStripsTogetherHoldNoMoreSegmentsThanTheReaderAllows) {
    const std::size_t most = limitOf(Holding::ArcSegments).most;
    const auto held = [&] { return scene.shared<Holdings>().held(Holding::ArcSegments); };
    const auto strips = [&](int count, int segments) {
        std::vector<ProjectileLauncher*> launchers;
        for (int index = 0; index < count; ++index) {
            const std::string name = std::to_string(index);
            // The arc stands beside its launcher and not beneath it, so that the launcher can be
            // destroyed later while its strip remains.
            load(R"({"name": "Throw )" + name + R"(", "children": [{"name": "Launcher )" + name +
                 R"(", "components": [{"type": "ProjectileLauncher", "projectile": "Ball",
                    "target": "Goal", "arcStageObject": "Arc )" +
                 name + R"(", "arcHeight": 2, "gravity": -4, "arcRenderType": "Mesh",
                    "meshWidth": 0.2, "numLineSegments": )" +
                 std::to_string(segments) + R"(}], "children": [
                    {"name": "Ball", "position": [0, 1, 0], "components": [{"type": "RigidBody"}]},
                    {"name": "Goal", "position": [0, 2.5, 6]}]},
                {"name": "Arc )" +
                 name + R"("}]})");
            launchers.push_back(&component<ProjectileLauncher>("Launcher " + name));
        }
        step();
        for (ProjectileLauncher* launcher : launchers) {
            launcher->DrawProjectileArc();
        }
        return launchers;
    };
    const auto segmentsOf = [&](std::size_t index) -> std::size_t {
        const auto& mesh = component<MeshRenderer>("Arc " + std::to_string(index)).mesh;
        // A strip has two vertices at each segment end, so 6 vertices mean 2 segments. No mesh
        // means that nothing was drawn.
        return mesh ? mesh->data().vertices.size() / 2 - 1 : 0;
    };

    // A fair experience: many launchers with the usual preview, all drawn.
    strips(40, 100);
    for (std::size_t index = 0; index < 40; ++index) {
        EXPECT_EQ(segmentsOf(index), 100) << index;
    }
    EXPECT_EQ(held(), 40 * 100);
    // The second half of the test needs the whole allowance, so the first launchers go, and their
    // segments must go with them.
    for (const auto& child : scene.root().children()) {
        if (child->name().starts_with("Throw")) {
            child->destroy();
        }
    }
    step();
    EXPECT_EQ(held(), 0);

    // The number of longest strips that fit whole. The two launchers beyond it get nothing rather
    // than a shortened strip, and just the first of them is named in a warning.
    const std::size_t fit = most / kMostLinePoints;
    const std::vector<ProjectileLauncher*> launchers =
        strips(static_cast<int>(fit) + 2, kMostLinePoints);
    for (std::size_t index = 0; index < launchers.size(); ++index) {
        EXPECT_EQ(segmentsOf(index), index < fit ? kMostLinePoints : 0) << index;
    }
    EXPECT_EQ(held(), fit * kMostLinePoints);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("\"Launcher " + std::to_string(fit) + "\""),
                                  HasSubstr(std::to_string(most) + " segments of arc strips"))));

    // Drawing an arc again takes the place of the last one, and of its count.
    const std::size_t half = kMostLinePoints / 2;
    launchers.front()->lerp = 0.5F;
    launchers.front()->DrawProjectileArc();
    EXPECT_EQ(segmentsOf(0), half);
    EXPECT_EQ(held(), fit * kMostLinePoints - half);
    // A strip is held for as long as it is drawn, also once its launcher has gone.
    launchers.front()->object().destroy();
    step();
    EXPECT_EQ(held(), fit * kMostLinePoints - half);
    object("Arc 0").destroy();
    step();
    // The arc's destruction gives back the remaining half of the first strip, leaving the others
    // in full.
    EXPECT_EQ(held(), (fit - 1) * kMostLinePoints);
    EXPECT_THAT(platform.log.warnings, SizeIs(1));
}

using LauncherTest = SceneTest;

TEST_F(LauncherTest, PushesOnceAlongItsTransformWithOrWithoutTheMass) {
    SceneObject& cannon = load(R"({"rotation": [0, 90, 0], "components": [
        {"type": "RigidBody", "mass": 4, "useGravity": false},
        {"type": "Launcher", "LaunchTransform": ".", "LocalMultipliers": [0, 0, 1],
         "AbsoluteWorldspaceAddition": [0, 2, 0], "CurrentPowerScale": 2,
         "launchNextFrame": true}]})");
    const RigidBody& body = cannon.get<RigidBody>();
    step(3);
    // Turned by 90 degrees, the launcher's forward is x. Adding the 2 upward and doubling gives
    // (2, 4, 0), the mass of 4 being ignored. Three frames give one push, so the request is used
    // up.
    EXPECT_THAT(body.velocity(), isNear({2, 4, 0}));

    Launcher& launcher = cannon.get<Launcher>();
    // Without a transform the local part drops out and only the world part pushes: 2 times 2,
    // divided by the mass of 4, adds 1 to the upward speed.
    launcher.LaunchTransform = nullptr;
    launcher.divideByMass = launcher.activateGravityOnLaunch = true;
    launcher.Launch();
    EXPECT_THAT(body.velocity(), isNear({2, 5, 0}));
    EXPECT_TRUE(body.useGravity);

    cannon.get<RigidBody>().destroy();
    // The body is gone after the step, and launching then throws instead of doing nothing.
    step();
    EXPECT_THROW(launcher.Launch(), MissingObjectError);
}

}  // namespace
}  // namespace lumenstage
