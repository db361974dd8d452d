/*
 * Tests the components that fill a LineRenderer with points, one following nodes and one drawing a
 * circle. Scenes are loaded from JSON, stepped by frames, and judged by the renderer's points, the
 * fake platform's log and the number of points in the scene's shared Holdings. That number ties
 * otherwise separate lines together, since a line can be refused points because others hold them.
 */
#include "lumenstage/components/motion/lines.h"

#include "lumenstage/scene/bundles/holdings.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using LinesTest = SceneTest;

TEST_F(LinesTest, ALiveLineRedrawsOnlyWhenANodeHasMovedOrItIsAsked) {
    SceneObject& rope = load(R"({"position": [0, 1, 0], "components": [{"type": "LineRenderer"},
        {"type": "LiveLineRenderer", "Nodes": ["B"], "PopulateFromChildren": true}],
        "children": [{"position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]}]})");
    const LineRenderer& line = rope.get<LineRenderer>();
    step();
    // The listed node B is drawn a frame before the other child joins it. Points are in world
    // space: B's local (2, 0, 0) under a rope at (0, 1, 0) gives (2, 1, 0).
    EXPECT_THAT(line.points(), ElementsAre(Vec3(2, 1, 0)));
    step();
    EXPECT_THAT(line.points(), ElementsAre(Vec3(1, 1, 0), Vec3(2, 1, 0)));

    step(2);
    // So that the log has said what it held back, and says the next at once.
    run(1);
    passQuietTime();
    platform.log.infos.clear();
    rope.transform().setPosition(Vec3(0));
    rope.get<LiveLineRenderer>().ManualRedraw = true;
    step(10);
    EXPECT_THAT(line.points(), ElementsAre(Vec3(1, 0, 0), Vec3(2, 0, 0)));
    run(1);
    EXPECT_THAT(platform.log.infos, ElementsAre("redraw", "redraw"));
}

TEST_F(LinesTest, ACircleFollowsItsResolutionAndWarnsOnceOfAnImpossibleOne) {
    SceneObject& circle =
        loadComponents(R"({"type": "LineRenderer"}, {"type": "CircleGenerator", "resolution": 4})");
    step();
    // Three frames at each bad value add one warning, not three, and the circle drawn at
    // resolution 4 stays: a point per 90 degrees, from right by way of forward.
    for (const int resolution : {-1, 2'000'000'000}) {
        circle.get<CircleGenerator>().resolution = resolution;
        step(3);
    }
    EXPECT_THAT(platform.log.warnings, SizeIs(2));
    EXPECT_THAT(circle.get<LineRenderer>().points(),
                ElementsAre(isNear(kRight), isNear(kForward), isNear(-kRight), isNear(-kForward)));
}

TEST_F(LinesTest, AllLinesTogetherHoldNoMorePointsThanTheReaderAllowsAndSaySoOnce) {
    const std::size_t most = limitOf(Holding::LinePoints).most;
    const auto circles = [&](int count, int resolution) {
        std::vector<LineRenderer*> lines;
        for (int index = 0; index < count; ++index) {
            lines.push_back(&load(R"({"name": "Circle )" + std::to_string(index) +
                                  R"(", "components": [{"type": "LineRenderer"},
                {"type": "CircleGenerator", "resolution": )" +
                                  std::to_string(resolution) + "}]}")
                                 .get<LineRenderer>());
        }
        step();
        return lines;
    };
    const auto held = [&] { return scene.shared<Holdings>().held(Holding::LinePoints); };

    // A fair experience: a few rings of fair resolution, all drawn.
    for (const LineRenderer* ring : circles(12, 360)) {
        EXPECT_THAT(ring->points(), SizeIs(360));
    }
    EXPECT_EQ(held(), 12 * 360);
    for (LineRenderer* ring : scene.findAll<LineRenderer>()) {
        ring->object().destroy();
    }
    step();
    EXPECT_EQ(held(), 0);

    // The remainder of this division is less than a full ring, and a ring that does not fit gets
    // no points instead of a shortened set. If fit were 10, thirteen rings would load, 0 to 9
    // would be drawn, and the single warning would name "Circle 10", the first one refused.
    const std::size_t fit = most / kMostLinePoints;
    const std::vector<LineRenderer*> lines = circles(static_cast<int>(fit) + 3, kMostLinePoints);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        EXPECT_EQ(lines[index]->points().size(), index < fit ? kMostLinePoints : 0) << index;
    }
    EXPECT_EQ(held(), fit * kMostLinePoints);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("\"Circle " + std::to_string(fit) + "\""),
                                  HasSubstr(std::to_string(most) + " points of lines at once"))));

    // What a line lets go of may be taken by another.
    lines.front()->setPoints({});
    lines.back()->object().get<CircleGenerator>().resolution = 100;
    step();
    EXPECT_THAT(lines.back()->points(), SizeIs(100));
    EXPECT_EQ(held(), (fit - 1) * kMostLinePoints + 100);
    lines[1]->object().destroy();
    step();
    EXPECT_EQ(held(), (fit - 2) * kMostLinePoints + 100);
    EXPECT_THAT(platform.log.warnings, SizeIs(1));
}

}  // namespace
}  // namespace lumenstage
