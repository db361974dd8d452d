/*
 * Sends simulated touches, mouse presses and key clicks to a shown window and checks what the
 * platform's input holds a frame later. Each test sends its events first and then calls step(),
 * directly or through nextTouches(), because the results are read per frame. The fixture waits for
 * the window to become active before the first event.
 */
#include "lumenstage/device/touch_surface.h"

#include <QTest>

#include "tests/lumenstage/device/drawing/drawing_test.h"

namespace lumenstage {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class TouchSurfaceTest : public DrawingTest {
protected:
    TouchSurfaceTest() {
        window.show();
        window.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60'000));
    }

    /// The phase and point of each finger in the next frame.
    std::vector<std::tuple<TouchPhase, int, int>> nextTouches() {
        step();
        std::vector<std::tuple<TouchPhase, int, int>> seen;
        for (const Touch& touch : platform.input.touches()) {
            seen.emplace_back(touch.phase, touch.position.x, touch.position.y);
        }
        return seen;
    }

    TouchSurface surface{stage.view(), platform.input};
};

TEST_F(TouchSurfaceTest, ReportsFingersAndTheMouseFromTheBottomLeft) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(&window, screen.get()).press(0, {10, 100}).press(1, {30, 700});
    // Qt counts y from the top and the result counts from the bottom of a window 800 high: 100
    // becomes 700, and 700 becomes 100.
    EXPECT_THAT(nextTouches(), ElementsAre(std::tuple(Began, 10, 700), std::tuple(Began, 30, 100)));
    QTest::touchEvent(&window, screen.get()).release(0, {12, 100}).release(1, {30, 700});
    EXPECT_THAT(nextTouches(), ElementsAre(std::tuple(Ended, 12, 700), std::tuple(Ended, 30, 100)));

    QTest::mousePress(&window, Qt::LeftButton, {}, {50, 50});
    EXPECT_THAT(nextTouches(), ElementsAre(std::tuple(Began, 50, 750)));
    // Losing the mouse grab has to end the touch as Cancelled at its last point, or the press
    // would stay open.
    surface.ungrabMouse();
    EXPECT_THAT(nextTouches(), ElementsAre(std::tuple(Cancelled, 50, 750)));
}

TEST_F(TouchSurfaceTest, NamesKeysAndCallsTheBackKeyEscape) {
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Space, Qt::Key_A}) {
        QTest::keyClick(&window, key);
    }
    // Each key went down and up again before this one frame, and must still count as pressed in
    // it.
    step();
    for (const char* name : {"Escape", "Space", "A"}) {
        EXPECT_TRUE(platform.input.wasPressed(name)) << name;
    }
}

}  // namespace
}  // namespace lumenstage
