/*
 * Loads small canvases, plays touches at screen points and checks which objects lie under a point,
 * which events fire and where areas end up. Points count from the bottom left corner of a screen
 * 400 wide and 800 high. Event handlers leave lines such as "click", and takeRecorded hands over
 * those gathered since it was last called, so one check can cover several gestures.
 */
#include "lumenstage/scene/canvas/hit_test.h"
#include "lumenstage/scene/canvas/scroll_area.h"
#include "tests/lumenstage/support/canvas_test.h"

namespace lumenstage {
namespace {

class PointerTest : public CanvasTest {
protected:
    Lines namesAt(Vec2 point) {
        Lines names;
        for (const SceneObject* hit : canvasObjectsAt(scene, point)) {
            names.push_back(hit->name());
        }
        return names;
    }

    /// A window of 200 by 100 in the bottom left corner, onto a button three times as wide.
    void loadScrollArea() {
        // The strip's anchors span three window widths, 3 * 200 = 600, so it can slide sideways
        // between x 0 and 200 - 600 = -400.
        loadCanvas(R"({"name": "Window", "components": [
            {"type": "LayoutRect", "anchor": [0, 0], "sizeDelta": [200, 100]},
            {"type": "ScrollArea", "content": "Strip", "vertical": false}], "children": [
          {"name": "Strip", "components": [{"type": "LayoutRect", "anchorMax": [3, 1]},
            {"type": "Button", "onClick": [@click]}]}]})");
    }
};

TEST_F(PointerTest, FindsWhatIsUnderAPointTopmostFirst) {
    load(R"({"components": [{"type": "Camera"}], "children": [
      {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "Image"}]},
      {"name": "Sign", "position": [0, 0, 2], "scale": [0.01, 0.01, 0.01], "components": [
        {"type": "LayoutRect", "sizeDelta": [50, 50]}, {"type": "Canvas", "space": "World"},
        {"type": "Text"}]}]})");
    loadCanvas(R"({"name": "Back", "components": [{"type": "Image"}]},
        {"name": "Front", "components": [{"type": "Text"}]},
        {"name": "Off", "active": false, "components": [{"type": "Image"}]},
        {"name": "Glass", "components": [{"type": "Image", "raycastTarget": false}]},
        {"components": [{"type": "CanvasGroup", "blocksRaycasts": false}],
         "children": [{"name": "Ghost", "components": [{"type": "Image"}]}]})");
    // Top leads through its sortingOrder, Front covers Back as the later sibling, and the canvas
    // in the world comes last. Sign is 50 * 0.01 = 0.5 units wide, and its right edge falls
    // between x 280 and 290.
    EXPECT_EQ(namesAt({280, 400}), (Lines{"Top", "Front", "Back", "Sign"}));
    EXPECT_EQ(namesAt({290, 400}), (Lines{"Top", "Front", "Back"}));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenTheFingerLandsAndLiftsOnItWhileItIsUsable) {
    loadCanvas(R"({"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
        {"components": [{"type": "LayoutRect", "anchor": [0, 0], "sizeDelta": [100, 100]},
          {"type": "Button", "onClick": [@click]}], "children": [{"components": [{"type": "Text"}]}]}]},
        {"name": "Cover", "active": false, "components": [{"type": "Image"}]})");
    const Vec2 on{50, 50};
    const Vec2 off{150, 50};
    tap(on);
    EXPECT_EQ(takeRecorded(), Lines{"click"});

    // None of five gestures may click: sliding off before the lift, sliding on from outside, a
    // cancelled touch, a tap on the cover, and a group made unusable while the finger is down. A
    // drag leaves the finger down, so the lift is a touch of its own.
    drag(on, off, 2);
    touch(TouchPhase::Ended, off);
    drag(off, on, 2);
    touch(TouchPhase::Ended, on);
    touch(TouchPhase::Began, on);
    touch(TouchPhase::Cancelled, on);
    object("Cover").setActive(true);
    tap(on);
    object("Cover").setActive(false);
    touch(TouchPhase::Began, on);
    component<CanvasGroup>("Group").interactable = false;
    touch(TouchPhase::Ended, on);
    EXPECT_EQ(takeRecorded(), Lines{});
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    loadCanvas(R"({"name": "Slider", "components": [{"type": "Slider", "minValue": 10,
        "maxValue": 50, "value": 20, "fillRect": "Fill", "onValueChanged": [@changed]}],
        "children": [{"name": "Fill", "components": [{"type": "LayoutRect"}]}]})");
    step();
    // The loaded value fills (20 - 10) / (50 - 10) = 0.25 of the width, 100 of 400.
    EXPECT_THAT(areaOf("Fill"), isArea(0, 0, 100, 800));

    // Halfway across gives 10 + 0.5 * 40 = 30. Both 900 and 950 are past the right end and give
    // 50, so the lift brings no third change.
    touch(TouchPhase::Began, {200, 10});
    EXPECT_EQ(component<Slider>().value(), 30);
    touch(TouchPhase::Moved, {900, 10});
    touch(TouchPhase::Ended, {950, 10});
    EXPECT_THAT(areaOf("Fill"), isArea(0, 0, 400, 800));
    EXPECT_EQ(takeRecorded(), (Lines{"changed", "changed"}));
}

TEST_F(PointerTest, AScrollAreaClipsTouchesAndTakesOverAMovingFinger) {
    loadScrollArea();
    tap({250, 50});
    EXPECT_EQ(takeRecorded(), Lines{});
    tap({150, 50});
    EXPECT_EQ(takeRecorded(), Lines{"click"});

    drag({150, 50}, {50, 90}, 10);
    // The finger went 100 to the left, but the first 10 are spent before the strip moves; the 40
    // upward do not count. Going back by 149 would put the strip at 59, so it is held at 0.
    EXPECT_THAT(areaOf("Strip"), isArea(-90, 0, 600, 100));
    touch(TouchPhase::Moved, {199, 50});
    EXPECT_THAT(areaOf("Strip"), isArea(0, 0, 600, 100));
    touch(TouchPhase::Ended, {199, 50});
    EXPECT_EQ(takeRecorded(), Lines{});
}

TEST_F(PointerTest, AFlingGlidesOnAndStopsAtTheEdge) {
    loadScrollArea();
    drag({190, 50}, {40, 50}, 5);
    touch(TouchPhase::Ended, {10, 50});
    EXPECT_LT(component<ScrollArea>().velocity().x, -1000);
    run(2);
    // At -400 the strip's right edge meets the window's, which also ends the glide.
    EXPECT_THAT(areaOf("Strip"), isArea(-400, 0, 600, 100));
    EXPECT_EQ(component<ScrollArea>().velocity(), Vec2(0));
}

}  // namespace
}  // namespace lumenstage
