/*
 * Feeds touches and keys into the platform's input and checks which triggers answer: taps on
 * objects, swipes across the screen or between two objects, key presses and pointer events on a
 * canvas. The fixture's constructor loads a camera first, since objects in space are hit through
 * it. A touch begins at one point, ends at another and returns the events recorded on the way, so
 * each expectation covers one gesture from start to finish.
 */
#include "lumenstage/components/triggers/input_triggers.h"

#include "lumenstage/components/triggers/nc_triggered_stagebehaviour.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The point at which the targets on the camera's axis are hit; {5, 5} serves as a point away from
// them.
const Vec2 kMiddle{200, 400};

class InputTriggersTest : public SceneTest {
protected:
    InputTriggersTest() { load(R"({"components": [{"type": "Camera"}]})"); }

    // The finger is reported only where it lands and where it ends, without any move between.
    // Several frames pass after each report so that triggers polling the input see both, and the
    // records are drained for the next gesture.
    Lines touch(Vec2 from, Vec2 to, TouchPhase ending = TouchPhase::Ended) {
        platform.input.reportTouch(0, TouchPhase::Began, from);
        step(3);
        platform.input.reportTouch(0, ending, to);
        step(2);
        return takeRecorded();
    }
};

TEST_F(InputTriggersTest, ATapIsOneFingerThatLiftsOverTheTarget) {
    load(R"({"name": "Far", "position": [0, 0, 5], "components": [{"type": "BoxCollider"},
        {"type": "TapAction", "Event": [@through]},
        {"type": "TapAction", "Event": [@blocked], "CastThroughObstacles": false},
        {"type": "TapAction", "Event": [@masked], "layerMask": ["UI"]},
        {"type": "TapAction", "Event": [@canvasOnly], "AllowPhysicsIntersections": false},
        {"type": "TapAction", "Event": [@external], "CastThroughObstacles": false,
         "ExternalTapObject": "Near"}],
        "children": [{"name": "Near", "position": [0, 0, -2],
                      "components": [{"type": "BoxCollider"}]}]})");
    // Near is a child at -2, so it stands at depth 3, in front of Far at 5. The ray meets it
    // first, which silences "blocked", while "external" names Near as its target and fires. The
    // touch starts away from both: only the place of the lift counts.
    EXPECT_THAT(touch({5, 5}, kMiddle), ElementsAre("through", "external"));
    EXPECT_THAT(touch(kMiddle, {5, 5}), IsEmpty());
    EXPECT_THAT(touch(kMiddle, kMiddle, TouchPhase::Cancelled), IsEmpty());
    // A second finger goes down and is not lifted, so the same gesture by the first one no longer
    // counts as a tap.
    platform.input.reportTouch(1, TouchPhase::Began, kMiddle);
    EXPECT_THAT(touch(kMiddle, kMiddle), IsEmpty());
}

TEST_F(InputTriggersTest, AScreenSwipeFiresItsOwnDirectionOnly) {
    // The last action has direction 4, which matches none of the four, and must stay silent for
    // all swipes.
    loadComponents(R"({"type": "ScreenSpaceSwipeAction", "direction": "Up", "OnSwipe": [@up]},
        {"type": "ScreenSpaceSwipeAction", "direction": "Down", "OnSwipe": [@down]},
        {"type": "ScreenSpaceSwipeAction", "direction": "Left", "OnSwipe": [@left]},
        {"type": "ScreenSpaceSwipeAction", "direction": "Right", "OnSwipe": [@right]},
        {"type": "ScreenSpaceSwipeAction", "direction": 4, "OnSwipe": [@never]})");
    // A swipe must be longer than 50: 51 to the side fires and 50 does not. A slant of 10 is
    // tolerated, but an even diagonal such as {80, 80} belongs to no direction.
    const std::pair<Vec2, Lines> cases[] = {
        {{10, 100}, {"up"}},    {{10, -100}, {"down"}}, {{-51, 10}, {"left"}},
        {{51, -10}, {"right"}}, {{50, 0}, {}},          {{80, 80}, {}},
    };
    for (const auto& [swipe, fired] : cases) {
        EXPECT_EQ(touch(kMiddle, kMiddle + swipe), fired) << swipe.x << ' ' << swipe.y;
    }
}

TEST_F(InputTriggersTest, ASwipeBetweenObjectsMayStraySixtyDegrees) {
    load(R"({"components": [{"type": "TransformsSwipeAction", "OnSwipe": [@swiped],
                             "StartTransform": "A", "EndTransform": "B"}],
        "children": [{"name": "A", "position": [1, 0, 5]}, {"name": "B", "position": [0, 0, 9]}]})");
    // On screen A lies to the right of B, so the wanted direction is straight left. A swipe of
    // {-60, 100} strays atan(100 / 60), about 59 degrees, and fires; {-56, 100} strays about 60.8
    // and does not. {-50, 0} has the right direction but is too short, and the last one runs the
    // opposite way.
    EXPECT_THAT(touch(kMiddle, kMiddle + Vec2(-60, 100)), ElementsAre("swiped"));
    EXPECT_THAT(touch(kMiddle, kMiddle + Vec2(-56, 100)), IsEmpty());
    EXPECT_THAT(touch(kMiddle, kMiddle + Vec2(-50, 0)), IsEmpty());
    EXPECT_THAT(touch(kMiddle, kMiddle + Vec2(100, 0)), IsEmpty());
}

TEST_F(InputTriggersTest, AKeyCountsInTheFrameInWhichItGoesDown) {
    loadComponents(R"({"type": "KeyListenerAction", "KeyCode": "A", "onPress": [@a]})");
    platform.input.reportKey("B");
    step();
    platform.input.reportKey("A");
    // Three frames pass after the one report, and the event must still come once, not once a
    // frame. The earlier B must give nothing.
    step(3);
    EXPECT_THAT(takeRecorded(), ElementsAre("a"));
}

// Registers its listener in start, so a frame has to pass after it is added before it can hear a
// click.
struct Clickable : NCTriggeredStagebehaviour {
    void start() override {
        AddListenerToTrigger(
            [this](const PointerEvent& event) { points.push_back(event.screenPoint); },
            PointerEventKind::Click);
    }

    std::vector<Vec2> points;
};

TEST_F(InputTriggersTest, ATriggeredBehaviourJoinsTheAuthoredPointerEvents) {
    load(R"({"components": [{"type": "Canvas"}], "children": [{"name": "Tile", "components": [
        {"type": "LayoutRect", "anchor": [0.5, 0.5], "sizeDelta": [100, 100]}, {"type": "Image"},
        {"type": "PointerTrigger", "entries": [{"kind": "Down", "event": [@down]},
                                               {"kind": "Up", "event": [@up]}]}]}]})");
    // Added in code beside a PointerTrigger that already has entries; the authored events must
    // still arrive after the new listener has joined them.
    const Clickable& clickable = object("Tile").add<Clickable>();
    step();
    // The release goes to the object that was pressed, even when the finger lifts elsewhere.
    // Pressing elsewhere and lifting over Tile gives it neither event.
    EXPECT_THAT(touch(kMiddle, {5, 5}), ElementsAre("down", "up"));
    EXPECT_THAT(touch({5, 5}, kMiddle), IsEmpty());
    touch(kMiddle, {210, 400});
    // Only the third touch both began and ended over Tile, which reaches 50 to each side of its
    // centre. The click reports where the finger lifted, not where it landed.
    EXPECT_THAT(clickable.points, ElementsAre(Vec2(210, 400)));
}

}  // namespace
}  // namespace lumenstage
