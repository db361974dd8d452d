/*
 * Lays out canvases in a scene, draws them in a real window and compares the pixels, the
 * accessible items and the measured text with what the scene says. A test loads its objects with
 * loadCanvas(), changes components directly and calls draw(), which steps a frame, so that a
 * change shows in the next picture. Points count from the bottom left of a screen 400 by 800.
 */
#include <QAccessible>
#include <QSignalSpy>

#include "lumenstage/device/canvas/font_typesetter.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/canvas/hit_test.h"
#include "tests/lumenstage/device/drawing/drawing_test.h"

namespace lumenstage {
namespace {

class CanvasDrawingTest : public DrawingTest {
protected:
    // `children` is spliced into the JSON as it stands, so several objects need commas between
    // them.
    void loadCanvas(const std::string& children) {
        load(R"({"components": [{"type": "Canvas"}], "children": [)" + children + "]}");
    }

    // Searches depth first and tests a child before what lies below it, so the outermost item of
    // that name wins. A child without an interface, or with another name, is still searched.
    // Without an `item` the search starts at the window's content; the starting item itself is not
    // tested.
    QAccessibleInterface* findAccessible(const QString& name, QQuickItem* item = nullptr) {
        for (QQuickItem* child : (item ? item : window.contentItem())->childItems()) {
            QAccessibleInterface* found = QAccessible::queryAccessibleInterface(child);
            if (!found || found->text(QAccessible::Name) != name) {
                found = findAccessible(name, child);
            }
            if (found) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(CanvasDrawingTest, DrawsInOrderFadedAndClippedUntilAnObjectGoes) {
    // An anchorMax of 3 makes the red image three times as wide as its window of 100, so only the
    // clip keeps it from covering x = 110.
    loadCanvas(R"({"components": [{"type": "Image", "color": "#0000ff"}]},
      {"name": "Window", "components": [{"type": "CanvasGroup"}, {"type": "ScrollArea"},
        {"type": "LayoutRect", "anchor": [0, 0], "sizeDelta": [100, 100]}], "children": [
        {"components": [{"type": "LayoutRect", "anchorMax": [3, 1]},
                        {"type": "Image", "color": "#ff0000"}]}]})");
    EXPECT_THAT(colorAt(draw(), {90, 90}), looksLike("#ff0000"));
    EXPECT_THAT(colorAt(draw(), {110, 90}), looksLike("#0000ff"));

    component<CanvasGroup>().alpha = 0.5F;
    // Half red over blue: 255 × 0.5 gives 0x80 in both channels.
    EXPECT_THAT(colorAt(draw(), {90, 90}), looksLike("#800080"));
    object("Window").setActive(false);
    EXPECT_THAT(colorAt(draw(), {90, 90}), looksLike("#0000ff"));
    object("Window").setActive(true);
    EXPECT_THAT(colorAt(draw(), {90, 90}), looksLike("#800080"));
    object("Window").destroy();
    EXPECT_THAT(colorAt(draw(), {90, 90}), looksLike("#0000ff"));
}

TEST_F(CanvasDrawingTest, ShowsASpriteUprightTintedAndPartlyFilled) {
    loadCanvas(R"({"components": [{"type": "Image", "color": "#ff80ff"}]})");
    Image& image = component<Image>();
    // The bitmap's first row is red and its second green, so red must appear at the top, at y =
    // 700. The tint halves green alone: red stays #ff0000 and green becomes #008000.
    image.sprite = Sprite::covering(
        std::make_shared<Texture>(Bitmap{1, 2, {255, 0, 0, 255, 0, 255, 0, 255}}), Vec2(0));
    // A quarter of 400 pixels is 100, so x = 90 is filled and x = 110 is not.
    image.fillAmount = 0.25F;
    const QImage picture = draw();
    EXPECT_THAT(colorAt(picture, {90, 700}), looksLike("#ff0000"));
    EXPECT_THAT(colorAt(picture, {90, 100}), looksLike("#008000"));
    EXPECT_THAT(colorAt(picture, {110, 100}), looksLike("black"));
}

TEST_F(CanvasDrawingTest, DrawsTurnedThingsWhereTouchesFindThemOnTheScreenAndInTheWorld) {
    loadComponents(R"({"type": "Camera"})");
    const std::string bar = R"({"rotation": [0, 0, 30], "scale": [1, 2, 1], "components": [
        {"type": "LayoutRect", "anchor": [0.2, 0.6], "sizeDelta": [150, 40]}, {"type": "Image"}]})";
    loadCanvas(bar);
    load(R"({"position": [0.1, -1, 3], "rotation": [0, 25, 0], "scale": [0.005, 0.005, 0.005],
        "components": [{"type": "LayoutRect", "sizeDelta": [300, 100]},
                       {"type": "Canvas", "space": "World"}], "children": [)" +
         bar + "]}");
    // Qt takes items into a 3D scene only in a frame of its own render loop.
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    // draw() shows the window, without which no frame would come. update() then asks for a frame,
    // and the wait runs the event loop until it has been swapped.
    draw();
    paint();
    window.update();
    ASSERT_TRUE(frames.wait(60'000));
    const QImage picture = draw();
    int hits = 0;
    int disagreements = 0;
    for (int x = 0; x < 400; x += 10) {
        for (int y = 0; y < 800; y += 10) {
            // Half a pixel is added to test the pixel's centre. The bars are white on black, so a
            // red above 127 means that a bar was drawn there.
            const bool hit = !canvasObjectsAt(scene, Vec2(x, y) + 0.5F).empty();
            hits += hit;
            disagreements += hit != (colorAt(picture, {x, y}).red() > 127);
        }
    }
    // Guards against agreement on an empty picture: the bar on the screen covers 150 × 80 pixels,
    // about 120 of the samples, so this many hits need the bar in the world too. The few
    // disagreements allowed are for samples on an edge.
    EXPECT_GT(hits, 240);
    EXPECT_LE(disagreements, 8);
}

TEST_F(CanvasDrawingTest, TextIsPlainAndAsHighAsItWasMeasured) {
    const std::string words = "<h1>Markup</h1> is shown as it is, and wraps.\nSo do line breaks.";
    loadCanvas(R"({"components": [{"type": "Text", "fontSize": 30, "bold": true}]})");
    component<Text>().text = words;
    draw();
    const QAccessibleInterface* text = findAccessible(QString::fromStdString(words));
    ASSERT_NE(text, nullptr);
    // One break comes from the newline and one from wrapping at the canvas's width of 400, which
    // heightOf() is given as well.
    EXPECT_EQ(text->object()->property("lineCount").toInt(), 3);
    EXPECT_NEAR(text->object()->property("contentHeight").toFloat(),
                FontTypesetter().heightOf(words, component<Text>().lettering(), 400), 1);
}

TEST_F(CanvasDrawingTest, ATextTooLongToLayOutInAFrameIsDrawnCut) {
    loadCanvas(R"({"components": [{"type": "Text"}]})");
    const std::string cut(Text::kLongestText, 'x');
    component<Text>().text = cut + std::string(1 << 16, 'x');
    draw();
    // Names are compared whole, so a match means that none of the 65,536 further letters reached
    // the item.
    EXPECT_NE(findAccessible(QString::fromStdString(cut)), nullptr);
}

TEST_F(CanvasDrawingTest, AssistiveTechnologyCanNameAndPressAButton) {
    loadCanvas(R"({"components": [{"type": "Button", "onClick": [@click]}],
        "children": [{"components": [{"type": "Text", "text": "Go"}]}]})");
    draw();
    // The button has no text of its own; its name comes from the child's.
    QAccessibleInterface* button = findAccessible("Go");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    draw();
    draw();
    EXPECT_EQ(takeRecorded(), Lines{"click"});
}

}  // namespace
}  // namespace lumenstage
