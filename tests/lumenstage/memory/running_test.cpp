/*
 * Asks running components for far more toasts and markers than the limits allow, over 30 frames,
 * and checks that the memory in use stays under a bound worked out from those limits. Each test
 * reads its baseline after the scene is loaded and its input is ready, so the growth is that of
 * the repeated calls.
 */
#include "lumenstage/components/maps/load_map_point_json.h"
#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "tests/lumenstage/components/feeds/feed_test.h"
#include "tests/lumenstage/memory/counted_memory.h"

namespace lumenstage {
namespace {

/// What components make while the experience runs, frame after frame, against the reader's limits.
using RunningMemoryTest = FeedTest;

TEST_F(RunningMemoryTest, ToastsOfAMebibyteSummonedEightTimesAFrameStopGrowing) {
    // The duration is the largest 32-bit int, so that toasts pile up instead of ending during the
    // test.
    load(R"({"components": [{"type": "ScenicToast"}, {"type": "Animator",
        "controller": {"parameters": {"Displaying": "bool"}, "states": [{"name": "Idle"}]}},
        {"type": "ToastMedium", "toastDuration": 2147483647}],
      "children": [{"components": [{"type": "Text"}]}]})");
    auto& medium = component<ToastMedium>();
    const std::string huge(1 << 20, 'x');
    step();
    const std::ptrdiff_t before = bytesInUse();
    // Asks for 240 toasts in all. With their texts kept whole they would take 240 MiB.
    for (int frame = 0; frame < 30; ++frame) {
        for (int time = 0; time < 8; ++time) {
            medium.SummonToast(huge);
        }
        step();
    }
    // Each is held with its text of 8,192 letters at most.
    EXPECT_LT(bytesInUse() - before,
              limitOf(Holding::Toasts).most * (ScenicToast::kLongestToast + 1024));
}

TEST_F(RunningMemoryTest, MarkersOfAFeedOfFiveThousandPlacesLoadedEveryFrameStopGrowing) {
    std::string feed = "[";
    for (int index = 0; index < 5000; ++index) {
        // The remainder keeps latitudes within 0 to 79, while the number in the name makes each
        // place different.
        feed += (index ? "," : "") + std::string(R"({"lat": )") + std::to_string(index % 80) +
                R"(, "lng": 0, "name": "Place )" + std::to_string(index) + R"("})";
    }
    loadWithFeed(R"({"type": "LoadMapPointJSON", "parser": ".", "sphereMap": "Globe"})",
                 R"({"name": "Globe", "components": [{"type": "MeshRenderer", "mesh": "sphere"},
                     {"type": "EarthMap", "mapStageObject": ".", "regularPointStagepiece":
                      {"components": [{"type": "MeshRenderer", "mesh": "sphere"}]}}]})");
    deliver(feed + "]");
    const std::ptrdiff_t before = bytesInUse();
    // Thirty loads of 5,000 places ask for 150,000 markers.
    for (int frame = 0; frame < 30; ++frame) {
        component<LoadMapPointJSON>().LoadMapPointsJSON();
        step();
    }
    // A marker is an object and its renderer, and a line in the log.
    constexpr std::ptrdiff_t kMostForEachPart = 1 << 10;
    EXPECT_LT(bytesInUse() - before, limitOf(Holding::Markers).most * kMostForEachPart);
    // Shows that the limit was really reached; with few markers made, the bound above would prove
    // little.
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::Markers), limitOf(Holding::Markers).most);
}

}  // namespace
}  // namespace lumenstage
