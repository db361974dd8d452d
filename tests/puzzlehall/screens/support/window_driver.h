#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <QQuickWindow>

#include "tests/puzzlehall/screens/support/controls.h"

namespace test_support {

/// Uses a window as a player would. Whatever waits does so for up to a minute (or as many seconds
/// as SCREEN_TEST_PATIENCE says); an action whose control never comes throws, which ends the test.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;
    virtual QQuickWindow& window() = 0;

    /// Turns the event loop until `condition` holds.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);
    /// Waits until what has changed so far has been laid out and drawn.
    void waitForFrame();

    /// Wait for a control to be there, or to be gone. A failure lists what is on the screen.
    [[nodiscard]] testing::AssertionResult sees(const Query& query);
    [[nodiscard]] testing::AssertionResult doesNotSee(const Query& query);
    /// Waits for a control. The item lives only as long as its screen keeps it.
    QQuickItem& find(const Query& query);
    /// These two look at the screen as it is, without waiting.
    int count(const Query& query);
    QStringList labels();

    /// Waits until the control is enabled, in view and at rest, then clicks its centre.
    void click(const Query& query);
    void clickAt(QPoint position);
    /// Taps a switch and waits until its value has turned and its knob has stopped. Fails unless
    /// the knob then rests on the side of the value: the right when the switch is on.
    [[nodiscard]] testing::AssertionResult flipSwitch(const Query& query);
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Scrolls the screen's main list or page down (or up); false when it did not move.
    bool scrollBy(int pixels);
    /// Scrolls down until a control exists, for lists that make their rows on demand.
    void scrollTo(const Query& query);
    void resize(int width, int height);
    void saveScreenshot(const QString& file);

private:
    QQuickItem* current(const Query& query);
    std::string describe(const char* problem, const Query& query);
};

}  // namespace test_support
