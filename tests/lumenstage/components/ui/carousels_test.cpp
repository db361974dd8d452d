/*
 * Drives scrolling rows frame by frame and checks where they come to rest, then checks the helpers
 * that size slides and cards. A test loads a canvas from JSON, moves the row by touch or by
 * setting its anchored position, steps some frames and reads the position back. Listeners written
 * as [@] record the index a carousel raises; takeRecorded hands that record over and empties it,
 * so its place among the steps matters.
 */
#include "lumenstage/components/ui/carousels.h"

#include "lumenstage/components/ui/layout_helpers.h"
#include "tests/lumenstage/support/canvas_test.h"

namespace lumenstage {
namespace {

class CarouselTest : public CanvasTest {
protected:
    /// Items 200 apart, the first of them `offset` from the centre. A snap's speed is 100.
    Carousel& loadCarousel(Vec2 offset) {
        // The density scales SnapSpeed: 0.5 × 200 gives the speed of 100, so a change to either
        // number changes the distances expected below.
        platform.screen.density = 200;
        loadCanvas(R"({"name": "View", "components": [
            {"type": "ScrollArea", "content": "Row", "vertical": false, "inertia": false, "clamped": false},
            {"type": "Carousel", "ScrollableSpace": ".", "MenuItemParent": "Row", "MenuItems": ["A", "B"],
             "CenterOfViewSpace": "View", "SnapSpeed": 0.5, "CurrentCenter": [@]},
            {"type": "LayoutRect"}], "children": [
          {"name": "Row", "components": [{"type": "LayoutRect"}], "children": [
            {"name": "A", "components": [{"type": "LayoutRect"}]},
            {"name": "B", "components": [{"type": "LayoutRect", "anchoredPosition": [200, 0]}]}]}]})");
        component<LayoutRect>("Row").setAnchoredPosition(offset);
        return component<Carousel>();
    }

    Vec2 row() { return component<LayoutRect>("Row").anchoredPosition(); }
};

TEST_F(CarouselTest, HalvesTheDistanceEachFrameAlongTheScrolledAxisOnly) {
    loadCarousel({10, 30}).OnEndDrag({});
    // The distance left goes 10, 5, 2.5 and so on until 0.15625, which counts as arrived, so the
    // seventh frame moves nothing. That frame raises no event either, hence six records for seven
    // frames.
    for (const float left : {5.0F, 2.5F, 1.25F, 0.625F, 0.3125F, 0.15625F, 0.15625F}) {
        step();
        EXPECT_EQ(row(), Vec2(left, 30));
    }
    EXPECT_EQ(takeRecorded(), Lines(6, "0"));
}

TEST_F(CarouselTest, SnapsToTheNearestAfterADragAndToTheFirstOfEquals) {
    Carousel& carousel = loadCarousel({0, 0});
    drag({300, 400}, {140, 400}, 16);
    touch(TouchPhase::Ended, {140, 400});
    run(1);
    // A snap stops a little short of its target, as halving never reaches it; the tolerance leaves
    // room for that remainder.
    EXPECT_NEAR(row().x, -200, 0.32);
    EXPECT_THAT(takeRecorded(), testing::Each("1"));

    // At -100 the row puts A at -100 and B at 200 - 100 = 100, equally far from the centre, so the
    // lower index has to win.
    component<LayoutRect>("Row").setAnchoredPosition({-100, 0});
    carousel.OnEndDrag({});
    step();
    EXPECT_EQ(takeRecorded(), Lines{"0"});
}

TEST_F(CarouselTest, GoesToADesignatedItemAtItsTopSpeed) {
    Carousel& carousel = loadCarousel({0, 0});
    // With two items the valid indices are 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(carousel.DesignateCenter(2), OutOfRangeError);
    carousel.DesignateCenter(1);
    step(2);
    // B is 200 away. Plain halving would cover 100 + 50 = 150 in two frames; the speed limit holds
    // the row to 100.
    EXPECT_EQ(row().x, -100);

    carousel.MenuItems.clear();
    carousel.OnEndDrag({});
    step(2);
    // Once a frame, which the log says once a second.
    EXPECT_EQ(platform.log.warnings,
              Lines{"No menu item chosen as closest in carousel! Check inputs!"});
}

TEST_F(CarouselTest, CarouLinesUpItsSlidesAndPullsOnlyOnceTheyAreSlow) {
    loadCanvas(
        R"({"name": "Centre", "components": [{"type": "LayoutRect", "anchoredPosition": [200, 0]}]},
      {"components": [{"type": "ScrollArea", "content": "Row", "clamped": false,
          "onValueChanged": [{"component": "Carou", "operation": "Onvaluechange"}]},
        {"type": "Carou", "ScrollPanel": "Row", "UniformSlides": ["A", "B"], "ScrollableSpace": ".",
         "CenterOfViewSpace": "Centre", "CurrentCenter": [@]}], "children": [
        {"name": "Row", "components": [{"type": "LayoutRect"}], "children": [
          {"name": "A", "components": [{"type": "LayoutRect"}]},
          {"name": "B", "components": [{"type": "LayoutRect"}]}]}]})");
    step();
    // Neither slide has a position in the JSON, so B's place one view width (400) to the right of
    // A is the component's own work.
    EXPECT_THAT(areaOf("B"), isArea(400, 0, 400, 800));
    takeRecorded();

    component<LayoutRect>("Row").setAnchoredPosition({-200, 0});
    step();
    EXPECT_EQ(takeRecorded(), (Lines{"0", "1"}));
    // One frame covers 40 of the 200 units between -200 and B's resting place at -400.
    EXPECT_NEAR(row().x, -240, 0.01);
    run(2);

    drag({50, 400}, {350, 400}, 10);
    EXPECT_NEAR(row().x, -400 + 270, 0.01);
    // The finger stays still for 20 frames before it lifts, so the row is slow at the release.
    // From -130 it then settles at 0, not back at -400.
    for (int frame = 0; frame < 20; ++frame) {
        touch(TouchPhase::Moved, {350, 400});
    }
    touch(TouchPhase::Ended, {350, 400});
    run(2);
    EXPECT_NEAR(row().x, 0, 1);
}

using LayoutHelpersTest = CanvasTest;

TEST_F(LayoutHelpersTest, TheSolverSizesContentAndSlidesInTwoFrames) {
    loadCanvas(R"({"name": "Content", "components": [{"type": "LayoutRect"},
        {"type": "CarouselWidthSolver", "refine": true}], "children": [
      {"components": [{"type": "LayoutRect"}]}, {"components": [{"type": "LayoutRect"}]},
      {"name": "Third", "components": [{"type": "LayoutRect"}]}]})");
    step();
    EXPECT_TRUE(component<CarouselWidthSolver>().refine);
    step();
    EXPECT_FALSE(component<CarouselWidthSolver>().refine);
    // With a view 400 wide, a slide takes 320 and the margin at either end 40: 40 + 3 × 320 + 40 =
    // 1040 = 2.6 × 400.
    EXPECT_THAT(areaOf("Content"), isArea(0, 0, 2.6F * 400, 800));
    EXPECT_THAT(areaOf("Third"), isArea(40 + 2 * 320, 0, 320, 800));
}

TEST_F(LayoutHelpersTest, AnElementFillsItsParentWithinItsLimitsAsTheParentChanges) {
    loadCanvas(R"({"name": "Card", "components": [
        {"type": "LayoutRect", "anchor": [1, 0], "sizeDelta": [10, 60], "anchoredPosition": [-7, 5]},
        {"type": "NCLayoutElement", "widthPreferences":
          {"forceExpand": true, "margins": 50, "minSize": 200, "maxSize": 800}}]})");
    // The width is the screen less 50 on both sides, held between 200 and 800: 400 gives 300, 1000
    // gives 900 cut to 800, and 250 gives 150 raised to 200. The card is centred whatever its
    // authored anchor and x, while its y and height stay.
    for (const auto [screen, width] : {std::pair{400, 300}, {1000, 800}, {250, 200}}) {
        platform.screen.pixels.x = screen;
        step();
        EXPECT_THAT(areaOf("Card"), isArea((screen - width) / 2.0F, 5, width, 60));
    }
}

}  // namespace
}  // namespace lumenstage
