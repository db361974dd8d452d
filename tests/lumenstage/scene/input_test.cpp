/*
 * Reports touches and keys to an Input between frames and reads back what each beginFrame makes
 * visible. Reports wait in order, and a finger shows at most one phase a frame, so that code which
 * looks once a frame misses none.
 */
#include "lumenstage/scene/platform/input.h"

#include <gmock/gmock.h>

namespace lumenstage {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

TEST(Input, AGestureQuickerThanAFrameStillShowsEveryPhase) {
    Input input;
    input.reportTouch(1, Began, {10, 10});
    input.reportTouch(1, Moved, {15, 10});
    input.reportTouch(1, Moved, {30, 10});
    input.reportTouch(1, Ended, {30, 10});
    // Finger 2 never began, so its move is dropped.
    input.reportTouch(2, Moved, {99, 99});
    EXPECT_TRUE(input.touches().empty());

    std::vector<std::tuple<TouchPhase, float, float>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        input.beginFrame();
        for (const Touch& touch : input.touches()) {
            seen.emplace_back(touch.phase, touch.position.x, touch.delta.x);
        }
    }
    // The two moves merge into one from 10 to 30, a delta of 20, and the last two frames show
    // nothing.
    EXPECT_THAT(seen, ElementsAre(std::tuple(Began, 10, 0), std::tuple(Moved, 30, 20),
                                  std::tuple(Ended, 30, 0)));
}

TEST(Input, AFingerThatFollowsAnotherWithinAFrameWaitsForTheNext) {
    Input input;
    input.reportTouch(1, Began, {});
    input.reportTouch(1, Ended, {});
    input.reportTouch(2, Began, {});

    std::vector<std::size_t> fingers;
    for (int frame = 0; frame < 3; ++frame) {
        input.beginFrame();
        fingers.push_back(input.touches().size());
    }
    // Finger 1 begins and ends in the first two frames; finger 2 appears in the third, never
    // beside it.
    EXPECT_THAT(fingers, ElementsAre(1, 1, 1));
}

TEST(Input, AKeyIsDownForOneFrameAndAFingerUntilItLifts) {
    Input input;
    input.reportKey("Space");
    input.reportTouch(1, Began, {});
    input.beginFrame();
    EXPECT_TRUE(input.wasPressed(kSpaceKey));

    input.beginFrame();
    EXPECT_FALSE(input.wasPressed(kSpaceKey));
    // No report came for the finger in this frame, so it is still down but Stationary.
    EXPECT_THAT(input.touches(), ElementsAre(testing::Field(&Touch::phase, Stationary)));
}

}  // namespace
}  // namespace lumenstage
