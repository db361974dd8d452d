/*
 * Covers the daily reminder from both ends: choosing its time, which is sent to the push service
 * as a tag in UTC, and opening the app from it. The second part follows the redirect from the
 * reminder route to the last played puzzle or to home, including the case where another route is
 * opened before the stored puzzle has been read.
 */
#include "puzzlehall/presentation/notifications/manage_notifications_screen.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;

using Reminders = PresentationTest;

TEST_F(Reminders, TwelveOClockBelongsToTheHalfOfTheDayInForce) {
    // Five hours behind UTC, so 07:00 on the screen becomes 12:00 in the tag and a mix-up of the
    // two zones would show.
    clock->setTimeZone(QTimeZone(-5 * 3600));
    auto& screen = open<ManageNotificationsScreen>("/crossword/managenotifications");
    waitUntilIdle(screen);
    ManageNotificationsVM& reminders = *screen.viewModel();
    const auto lastTag = [&] { return host.arguments("sdk/push", "addTags").last().asTextList(); };

    await(screen.switchPuzzleReminder(true));
    EXPECT_EQ(reminders.getHumanReadableTime(), "07 : 00");
    EXPECT_THAT(lastTag(), ElementsAre("12:00_daily_reminder"));

    // The morning half is in force, so twelve means midnight: 00:00 local, which is 5:00 in UTC.
    // The screen still shows 12.
    await(reminders.updateReminderTime(reminders.timeAt(12)));
    EXPECT_EQ(reminders.getHumanReadableTime(), "12 : 00");
    EXPECT_THAT(lastTag(), ElementsAre("5:00_daily_reminder"));

    // Moving to the afternoon turns midnight into noon, 17:00 in UTC. Choosing the same half again
    // changes nothing and sends no tag, so three tags are sent in all.
    await(screen.choosePeriod(true));
    await(screen.choosePeriod(true));
    EXPECT_EQ(reminders.timeAt(12), (TimeOfDay{12, 0}));
    EXPECT_THAT(lastTag(), ElementsAre("17:00_daily_reminder"));
    EXPECT_EQ(host.arguments("sdk/push", "addTags").size(), 3);
}

TEST_F(Reminders, ATapLeadsToTheLastPlayedPuzzleOnceAndThenHome) {
    start();
    await(locate<CrosswordRepository>()->setLastPlayedCrossword("p1"));
    open<toolkit::Screen>("/crossword/reminder");
    // The puzzle takes the place of the reminder route, whereas home, in the second half of the
    // test, is placed on top of it.
    ASSERT_TRUE(eventually([&] { return stack() == QStringList{"/crossword/puzzle"}; }));
    waitUntilIdle(top());

    navigator->clear();
    // Makes sure that nothing is stored, whatever the first tap left behind, so that the second
    // tap must fall back to home.
    await(locate<CrosswordRepository>()->clearLastPlayedCrossword());
    open<toolkit::Screen>("/crossword/reminder");
    EXPECT_TRUE(eventually([&] { return stack() == QStringList{"/crossword/reminder", "/"}; }));
    zone.takeErrors();  // The home screen's own, for want of a host that answers.
}

TEST_F(Reminders, ARouteOpenedWhileTheTapIsReadStaysOnTop) {
    start();
    // Both outcomes of the read are tried, since the jump to a puzzle and the fallback to home
    // must each give way to a route opened meanwhile.
    for (const std::optional<QString>& lastPlayed :
         {std::optional<QString>("p1"), std::optional<QString>()}) {
        SCOPED_TRACE(lastPlayed.value_or("nothing stored").toStdString());
        const auto crosswords = locate<CrosswordRepository>();
        navigator.reset();
        await(lastPlayed ? crosswords->setLastPlayedCrossword(*lastPlayed)
                         : crosswords->clearLastPlayedCrossword());
        // Neither opening is followed by a wait, so the archive is pushed while the redirect is
        // still reading.
        open<toolkit::Screen>("/crossword/reminder");
        open<toolkit::Screen>("/archives");
        // Writes end in order, so the redirect has read and removed the puzzle by the end of this.
        await(crosswords->clearLastPlayedCrossword());
        settle();
        EXPECT_THAT(stack(), ElementsAre("/crossword/reminder", "/archives"));
        navigator->clear();
    }
}

}  // namespace
}  // namespace puzzlehall
