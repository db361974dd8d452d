/*
 * Plays the tern story in a host window and follows it by what the screen shows and by the reports
 * that reach the test. Each test opens the story with begin(), then waits for a text or report
 * before its next step, so the waits set the pace and not fixed delays. The bird and the markers
 * have no words to look for, so they are found by colour in a picture of the screen. One test
 * walks through the whole story, and the other starts it with the feed out of order.
 */
#include <algorithm>

#include <QTest>

#include "tests/lumenstage/end_to_end/stage_test.h"

namespace stage_host {
namespace {

constexpr char kTracker[] = "/feeds/terns.json";

class StoryTest : public StageTest {
protected:
    void begin() {
        open("terns");
        allowCamera();
        placeAndReveal();
    }

    /// Waits for what follows a narration, and tells whether any of its lines was shown meanwhile.
    /// A busy machine may draw no frame at all during one of them.
    bool isSubtitledUntil(const QString& next, const QStringList& lines) {
        // Each poll adds to `seen` before it looks for `next`, so a line that shares the last
        // polled screen with `next` still counts.
        bool seen = false;
        waitUntil(next.toStdString(), [&] {
            seen =
                seen || std::ranges::any_of(lines, [&](const auto& line) { return shows(line); });
            return shows(next);
        });
        return seen;
    }

    /// The points of the screen whose colour passes the test, row by row.
    QList<QPoint> pointsWhere(bool (*fits)(QColor)) {
        const QImage screen = picture();
        QList<QPoint> points;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (fits(screen.pixelColor(x, y))) {
                    points.append({x, y});
                }
            }
        }
        return points;
    }

    void tapTheBird() {
        // The match is exact, so pixels blended at the edge of a wing are left out.
        const QList<QPoint> wings =
            pointsWhere([](QColor color) { return color == QColor(226, 233, 241); });
        // Leaves this method alone when it fails; the calling test goes on to its next line.
        ASSERT_GT(wings.size(), 20);
        // The middle entry is itself a wing pixel, which the centre of the wings' outline need not
        // be. With 21 points it is wings[10].
        QTest::mouseClick(&host->window(), Qt::LeftButton, {}, wings[wings.size() / 2]);
    }

    /// Frames are drawn between the finger's moves, as they are in life.
    void swipeTheCards() {
        QQuickWindow& window = host->window();
        int frames = 0;
        // Ends the connection as the method returns, before `frames` goes. It also lives in the
        // test's thread, so the count is raised there even if the window swaps its frames in
        // another.
        const QObject listener;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
        QPoint finger(380, window.height() - 160);
        QTest::mousePress(&window, Qt::LeftButton, {}, finger);
        // Seven moves of 40 points, from 380 down to 100.
        while (finger.x() > 100) {
            QTest::mouseMove(&window, finger -= QPoint(40, 0));
            const int drawn = frames;
            // Waits for two more swaps, since the first may belong to a frame begun before the
            // move.
            waitUntil("a frame", [&] { return frames > drawn + 1; });
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, finger);
    }

    bool showsAMarker() {
        return pointsWhere([](QColor color) {
                   return color.red() > 240 && color.green() < 130 && color.blue() < 130;
               }).size() > 30;
    }
};

TEST_F(StoryTest, PlaysFromStartToEnd) {
    begin();
    waitToSee("tagged terns on the way");
    EXPECT_TRUE(
        isSubtitledUntil("Tap the bird", {"This is the Arctic tern.", "longest migration"}));
    screenshot("story-1-tap");

    tapTheBird();
    waitForReport("metric", "take off");
    waitForReport("device", "vibrates");
    EXPECT_TRUE(
        isSubtitledUntil("Step closer", {"leaves Greenland", "the Atlantic", "Antarctica"}));
    EXPECT_TRUE(showsAMarker());
    screenshot("story-2-approach");

    // The key stays down until the report comes, so the approach lasts as long as the machine
    // needs.
    QTest::keyPress(&host->window(), Qt::Key_W);
    waitForReport("metric", "come closer");
    QTest::keyRelease(&host->window(), Qt::Key_W);
    waitToSee("Finish");
    EXPECT_TRUE(shows("tagged terns are here now"));
    screenshot("story-3-stops");

    swipeTheCards();
    waitForReport("metric", "North Atlantic");
    screenshot("story-4-second-stop");

    tap("Finish");
    waitForReport("metric", "finish");
    screenshot("story-5-end");
    tap("Watch again");
    waitToSee("Tap the bird");
}

TEST_F(StoryTest, SaysThatTheFeedIsDownAndCatchesUpWhenItIsBack) {
    server.answerWith(kTracker, 503, "Down for maintenance");
    // The first answer may come while the experience is still being placed.
    Lookout warning(*this, "There was an issue retrieving realtime data. Trying again...",
                    "No live data");
    begin();
    // The failing answer has to stay until a request has met it. Lifted earlier, it could leave
    // the first request with a normal answer and the warning with no cause.
    waitUntil("the first request", [&] { return !server.requests(kTracker).isEmpty(); });
    server.answerNormally(kTracker);

    waitUntil("the warning", [&] { return warning.seen(); });
    EXPECT_TRUE(warning.sawAlongside());
    screenshot("story-feed-down");
    waitToSee("tagged terns on the way");
}

}  // namespace
}  // namespace stage_host
