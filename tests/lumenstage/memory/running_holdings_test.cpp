#include "lumenstage/components/motion/projectile_launcher.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "tests/lumenstage/memory/counted_memory.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// `count` copies of `object`, in which `#` stands for the copy's number.
std::string copies(int count, const std::string& object) {
    std::string children;
    for (int index = 0; index < count; ++index) {
        std::string copy = object;
        for (std::size_t at; (at = copy.find('#')) != std::string::npos;) {
            copy.replace(at, 1, std::to_string(index));
        }
        children += (index ? "," : "") + copy;
    }
    return R"({"name": "Copies", "children": [)" + children + "]}";
}

using RunningHoldingsTest = SceneTest;

TEST_F(RunningHoldingsTest, WhatComponentsMakeWhileTheyRunGrowsNoFurtherThanTheReadersLimits) {
    const auto most = [](Holding holding) {
        return static_cast<std::ptrdiff_t>(limitOf(holding).most);
    };
    /// What the whole case may take besides what the limits let it make: its objects, at most
    /// one circle or strip before it is refused, and the simulation's records of its bodies.
    constexpr std::ptrdiff_t kOverhead = 12 << 20;
    const struct {
        const char* what;
        std::string object;
        std::function<void()> run;
        std::ptrdiff_t bound;
        std::string line;
    } cases[] = {
        {"100 circles of 100,000 points", copies(100, R"({"components": [{"type": "LineRenderer"},
            {"type": "CircleGenerator", "resolution": 100000}]})"),
         [&] { step(); }, most(Holding::LinePoints) * 2 * sizeof(Vec3), "points of lines at once"},
        {"30 launchers drawing strips of 100,000 segments",
         copies(30, R"({"components": [{"type": "ProjectileLauncher", "projectile": "Ball #",
            "target": "Goal #", "arcStageObject": "Arc #", "arcRenderType": "Mesh",
            "meshWidth": 0.2, "numLineSegments": 100000, "arcHeight": 2, "gravity": -4}],
            "children": [{"name": "Ball #", "components": [{"type": "RigidBody"}]},
                         {"name": "Goal #", "position": [0, 1, 6]}, {"name": "Arc #"}]})"),
         [&] {
             step();
             for (ProjectileLauncher* launcher : scene.findAll<ProjectileLauncher>()) {
                 launcher->DrawProjectileArc();
             }
         },
         // Two corners, twelve indices, and the normals and texture points of the corners.
         most(Holding::ArcSegments) * 2 * (2 * 2 * sizeof(Vec3) + 12 * sizeof(int) + 16),
         "segments of arc strips at once"},
        {"400 boxes piled at one point",
         copies(400, R"({"components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})"),
         [&] { step(3); },
         // What the simulation keeps for a pair of boxes that touch: 5 to 7 KiB.
         most(Holding::Contacts) * (8 << 10), "pairs of colliders that touch at once"},
    };
    for (const auto& [what, object, run, bound, line] : cases) {
        forgetPeak();
        const std::ptrdiff_t before = bytesInUse();
        SceneObject& made = load(object);
        run();
        const std::ptrdiff_t growth = peakBytesInUse() - before;
        EXPECT_LE(growth, bound + kOverhead) << what << ": grew by " << growth << " bytes";
        EXPECT_THAT(platform.log.warnings, ElementsAre(HasSubstr(line))) << what;

        made.destroy();
        step();
        platform.log.warnings.clear();
    }
}

}  // namespace
}  // namespace lumenstage
