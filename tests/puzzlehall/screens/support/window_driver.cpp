/*
 * Finds controls in a live window and works them with mouse and key events. `waitUntil` is the
 * base of the waiting methods: it tests a condition again and again while the event loop turns.
 * Queries are looked up afresh on each test through `current`, so an item that a screen has
 * replaced is not used again. The checks meant for assertions return a result, while actions
 * throw, and `describe` adds the labels on the screen to the message.
 */
#include "tests/puzzlehall/screens/support/window_driver.h"

#include <QTest>
#include <QTimer>

namespace test_support {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

}  // namespace

bool WindowDriver::waitUntil(const std::function<bool()>& condition) {
    // Text that is not a number gives 0 seconds. The condition is still tested once then, since
    // the deadline is looked at only after it.
    const int seconds = qEnvironmentVariable("SCREEN_TEST_PATIENCE", "60").toInt();
    const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Qt Test's own waits sleep between events, which makes a web page take seconds.
        QEventLoop loop;
        // The timer bounds each turn of the loop, so the condition is tested again even when no
        // event comes.
        QTimer::singleShot(kPollInterval, &loop, &QEventLoop::quit);
        loop.exec();
        // Qt ties `deleteLater` to the level of the event loop, and these short nested loops may
        // not carry it out. Sending the events here removes such items before the next test of the
        // condition.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void WindowDriver::waitForFrame() {
    bool laidOut = false;
    // Ends the connection when the method returns or throws; the lambda must not outlive
    // `laidOut`, which it refers to.
    const QObject subscriber;
    QObject::connect(&window(), &QQuickWindow::afterAnimating, &subscriber,
                     [&] { laidOut = true; });
    // A window with nothing to redraw might not draw a frame by itself.
    window().update();
    if (!waitUntil([&] { return laidOut; })) {
        throw std::runtime_error("The window draws no frames");
    }
}

testing::AssertionResult WindowDriver::sees(const Query& query) {
    if (waitUntil([&] { return current(query) != nullptr; })) {
        return testing::AssertionSuccess() << "found " << query.text.toStdString();
    }
    return testing::AssertionFailure() << describe("Never saw", query);
}

testing::AssertionResult WindowDriver::doesNotSee(const Query& query) {
    if (waitUntil([&] { return current(query) == nullptr; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << describe("Still saw", query);
}

QQuickItem& WindowDriver::find(const Query& query) {
    QQuickItem* item = nullptr;
    if (!waitUntil([&] { return (item = current(query)) != nullptr; })) {
        throw std::runtime_error(describe("Never saw", query));
    }
    return *item;
}

int WindowDriver::count(const Query& query) {
    return static_cast<int>(matchesOf(query, *window().contentItem()).size());
}

QStringList WindowDriver::labels() {
    return labelsBelow(*window().contentItem());
}

void WindowDriver::click(const Query& query) {
    // One attempt: empty while the control is missing, disabled or out of reach. The position is
    // worked out anew each time, as scrolling or an animation can move the item.
    const auto target = [&]() -> std::optional<QPoint> {
        waitForFrame();
        QQuickItem* item = current(query);
        if (!item || !item->isEnabled()) {
            return std::nullopt;
        }
        scrollIntoView(*item);
        return reachableCentreOf(*item);
    };
    std::optional<QPoint> position;
    // Two attempts in a row must give the same point. Heights of 40, 25, 25 pass at the third; an
    // empty attempt in between starts the comparison over.
    const auto isAtRest = [&] {
        const std::optional<QPoint> earlier = std::exchange(position, target());
        return position && position == earlier;
    };
    if (!waitUntil(isAtRest)) {
        throw std::runtime_error(describe("Could not click", query));
    }
    clickAt(*position);
}

void WindowDriver::clickAt(QPoint position) {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, position);
}

testing::AssertionResult WindowDriver::flipSwitch(const Query& query) {
    const bool wasOn = isChecked(find(query));
    click(query);
    std::optional<bool> knobOnTheRight;
    const bool settled = waitUntil([&] {
        QQuickItem* control = current(query);
        // The value has to turn first, since a knob that has not set off yet is also at rest.
        if (!control || isChecked(*control) == wasOn) {
            return false;
        }
        knobOnTheRight = knobRestsOnTheRight(*control);
        return knobOnTheRight.has_value();
    });
    if (!settled) {
        return testing::AssertionFailure()
               << describe(wasOn ? "Could not turn off" : "Could not turn on", query);
    }
    // The switch is now at `!wasOn`, so the knob is right when its side differs from the old
    // value: from off (false) it must rest on the right (true).
    if (*knobOnTheRight != wasOn) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The knob of \"" << query.text.toStdString()
                                       << "\" rests on the " << (*knobOnTheRight ? "right" : "left")
                                       << " while the switch is " << (wasOn ? "off" : "on");
}

void WindowDriver::type(const QString& text) {
    for (const QChar character : text) {
        // Qt's key codes for A to Z are the capitals' character codes, so "a" is sent as Key_A
        // with the text "a".
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &window(), key, QString(character), {});
    }
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window(), key, modifiers);
}

bool WindowDriver::scrollBy(int pixels) {
    waitForFrame();
    const bool moved = scrollLargestArea(*window().contentItem(), pixels);
    waitForFrame();
    return moved;
}

void WindowDriver::scrollTo(const Query& query) {
    const auto hasAppeared = [&] {
        // Half a window at a time, so that rows made on demand are not jumped over: a height of
        // 844 scrolls by 422 per attempt.
        if (!current(query)) {
            scrollBy(window().height() / 2);
        }
        return current(query) != nullptr;
    };
    if (!waitUntil(hasAppeared)) {
        throw std::runtime_error(describe("Never scrolled to", query));
    }
    scrollIntoView(find(query));
}

void WindowDriver::resize(int width, int height) {
    window().resize(width, height);
    // The window system may apply the size later, so the content item shows when it has arrived.
    if (!waitUntil([&] { return window().contentItem()->size() == QSizeF(width, height); })) {
        throw std::runtime_error("The window did not take its new size");
    }
    waitForFrame();
}

void WindowDriver::saveScreenshot(const QString& file) {
    waitForFrame();
    EXPECT_TRUE(window().grabWindow().save(file)) << file.toStdString();
}

QQuickItem* WindowDriver::current(const Query& query) {
    const QList<QQuickItem*> matches = matchesOf(query, *window().contentItem());
    // Without an index the last match counts: the third of three. No matches give index -1, for
    // which `value` returns null, as it does for an index past the end.
    return matches.value(query.index.value_or(matches.size() - 1));
}

std::string WindowDriver::describe(const char* problem, const Query& query) {
    // One `arg` call fills all three places at once, so a "%1" within a label stays as it is.
    return QString("%1 \"%2\". On the screen: %3")
        .arg(problem, query.text, labels().join(" | ").left(3000))
        .toStdString();
}

}  // namespace test_support
