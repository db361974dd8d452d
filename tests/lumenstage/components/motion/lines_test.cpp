#include "lumenstage/components/motion/lines.h"

#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using LinesTest = SceneTest;

TEST_F(LinesTest, ALiveLineRedrawsOnlyWhenANodeHasMovedOrItIsAsked) {
    SceneObject& rope = load(R"({"position": [0, 1, 0], "components": [{"type": "LineRenderer"},
        {"type": "LiveLineRenderer", "Nodes": ["B"], "PopulateFromChildren": true}],
        "children": [{"position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]}]})");
    const LineRenderer& line = rope.get<LineRenderer>();
    step();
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
    for (const int resolution : {-1, 2'000'000'000}) {
        circle.get<CircleGenerator>().resolution = resolution;
        step(3);
    }
    EXPECT_THAT(platform.log.warnings, SizeIs(2));
    EXPECT_THAT(circle.get<LineRenderer>().points(),
                ElementsAre(isNear(kRight), isNear(kForward), isNear(-kRight), isNear(-kForward)));
}

}  // namespace
}  // namespace lumenstage
