/*
 * Lays out canvases described in JSON and compares the resulting areas, given as left, bottom,
 * width and height, with numbers worked out by hand. The layout is brought up to date by a step or
 * by rebuildLayout. The expected numbers assume the fixture's screen of 400 by 800. The last test
 * checks how a very long text is measured and how often that is logged.
 */
#include <limits>
#include <utility>

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/canvas/stack.h"
#include "tests/lumenstage/support/canvas_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsWhenTheScreenTurns) {
    loadCanvas(R"(
        {"name": "Bar", "components": [{"type": "LayoutRect", "anchorMax": [1, 0], "pivot": [0.5, 0],
            "sizeDelta": [-20, 50], "anchoredPosition": [0, 5]}], "children": [
          {"name": "Plain group", "children": [
            {"name": "Badge", "components": [
              {"type": "LayoutRect", "anchor": [1, 1], "sizeDelta": [30, 10]}]}]},
          {"name": "Backdrop", "components": [{"type": "Image"}]}]})");
    // Bar spans the screen's width less 20, so it is 380 wide and starts at 10. The Backdrop has
    // no LayoutRect and fills its parent.
    EXPECT_THAT(areaOf("Bar"), isArea(10, 5, 380, 50));
    EXPECT_THAT(areaOf("Backdrop"), isArea(10, 5, 380, 50));
    // The group has no LayoutRect either, so Badge still hangs in Bar's top right corner: 390 - 30
    // = 360 and 55 - 10 = 45. "anchor" therefore sets the pivot along with both anchors, as a
    // centred pivot would let half of Badge stick out.
    EXPECT_THAT(areaOf("Badge"), isArea(360, 45, 30, 10));

    platform.screen.pixels = {800, 400};
    step();
    EXPECT_THAT(areaOf("Bar"), isArea(10, 5, 780, 50));
    EXPECT_THAT(areaOf("Badge"), isArea(760, 45, 30, 10));
}

TEST_F(LayoutTest, AScreenCanvasStaysOnTheScreenUnderAMovedParent) {
    SceneObject& model = load(R"({"children": [{"components": [{"type": "Canvas"}], "children": [
        {"name": "Corner", "components": [
          {"type": "LayoutRect", "anchor": [1, 0], "sizeDelta": [40, 40]}]}]}]})");
    // The parent is moved, turned and scaled at once, and none of it may show in the area on the
    // screen.
    model.transform().setPosition({1, -1, 3});
    model.transform().rotate(kUp, 70);
    model.transform().setLocalScale(Vec3(0.25F));
    step();
    EXPECT_THAT(areaOf("Corner"), isArea(360, 0, 40, 40));
}

TEST_F(LayoutTest, MovingTheObjectChangesTheAnchoredPositionAndBadValuesAreRefused) {
    loadCanvas(R"({"name": "Dot", "components": [
        {"type": "LayoutRect", "anchor": [0.5, 0.5], "sizeDelta": [10, 10]}]})");
    LayoutRect& dot = component<LayoutRect>("Dot");
    // The anchor is the middle of the screen, (200, 400), so this position lies (10, -20) away
    // from it.
    dot.transform().setPosition({210, 380, 0});
    step();
    EXPECT_EQ(dot.anchoredPosition(), Vec2(10, -20));

    // The refused size must leave the old one in place: the height of 10 below depends on it.
    EXPECT_THROW(dot.setSizeDelta(Vec2(std::numeric_limits<float>::quiet_NaN())), SceneError);
    // The opposite corner stays at (5, -25) from the anchor while this one moves from (15, -15),
    // so the width grows from 10 to 30 and the left edge stays at 205.
    dot.setOffsetMax({35, -15});
    EXPECT_THAT(areaOf("Dot"), isArea(205, 375, 30, 10));
}

TEST_F(LayoutTest, AStackGrowsWithItsTextAndClosesUpAroundHiddenChildren) {
    loadCanvas(R"({"name": "Pane", "components": [
        {"type": "LayoutRect", "anchorMax": [1, 0], "pivot": [0.5, 0]},
        {"type": "Stack", "padding": [50, 10], "spacing": 5}], "children": [
      {"name": "Title", "components": [{"type": "Text", "text": "Short", "fontSize": 30}]},
      {"name": "Buttons", "components": [{"type": "Stack", "direction": "Row", "spacing": 20}],
       "children": [
        {"name": "Left", "components": [{"type": "LayoutRect", "sizeDelta": [0, 40]}]},
        {"name": "Right", "components": [{"type": "LayoutRect", "sizeDelta": [0, 40]},
          {"type": "Button"}, {"type": "Text", "text": "Go"}]}]}]})");
    step();
    // The height is 10 + 30 + 5 + 40 + 10 = 95. The width inside the padding is 300, and the row
    // splits it into two parts of (300 - 20) / 2 = 140, which puts Right at 50 + 140 + 20 = 210.
    EXPECT_THAT(areaOf("Pane"), isArea(0, 0, 400, 95));
    EXPECT_THAT(areaOf("Title"), isArea(50, 55, 300, 30));
    EXPECT_THAT(areaOf("Right"), isArea(210, 10, 140, 40));

    component<Text>("Title").text = "Now on two lines";
    object("Left").setActive(false);
    // Applies both changes at once, without waiting for a frame. The second line adds 30 to the
    // height, and Right takes the whole row because a hidden child costs neither width nor
    // spacing.
    rebuildLayout(object("Pane"));
    EXPECT_THAT(areaOf("Pane"), isArea(0, 0, 400, 125));
    EXPECT_THAT(areaOf("Right"), isArea(50, 10, 300, 40));
}

TEST_F(LayoutTest, ATextTooLongToLayOutInAFrameIsMeasuredCutAndSaidOnce) {
    // These letters take one, two and three bytes in UTF-8, so the limit has to count letters, and
    // the cut must not split one.
    for (const std::string letter : {"x", "\u00e9", "\u6587"}) {
        SceneObject& canvas = loadCanvas(R"({"name": "Notice", "components": [
            {"type": "LayoutRect", "sizeDelta": [0, 40]}, {"type": "Text"}]})");
        Text& text = component<Text>("Notice");
        std::string cut;
        for (std::size_t count = 0; count < Text::kLongestText; ++count) {
            cut += letter;
        }
        text.text = cut;
        // A text of exactly the longest length is measured whole and without a warning.
        EXPECT_EQ(text.preferredHeight(),
                  FakeTypesetter().heightOf(cut, text.lettering(), text.rect().size().x));
        EXPECT_TRUE(platform.log.warnings.empty()) << letter;

        // Doubling passes a mebibyte within a few rounds and keeps the first letters equal to cut,
        // so the height of the cut text is still the one to expect.
        while (text.text.size() < (1U << 20)) {
            text.text += text.text;
        }
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(text.preferredHeight(),
                      FakeTypesetter().heightOf(cut, text.lettering(), text.rect().size().x))
                << letter;
            step();
        }
        // Several measurements over three frames may give just one warning. The exchange also
        // empties the log, which the next letter's check relies on.
        EXPECT_THAT(std::exchange(platform.log.warnings, {}),
                    ElementsAre(AllOf(HasSubstr("Notice"), HasSubstr("8192 letters"))))
            << letter;
        // The next round loads another Notice and expects a warning of its own, so the old canvas
        // is removed and the quiet time passed first.
        canvas.destroy();
        step();
        passQuietTime();
    }
}

}  // namespace
}  // namespace lumenstage
