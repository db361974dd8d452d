/*
 * Gives the reminder use cases a list of push tags and checks which tags they add and remove. A
 * reminder exists only as the text of its tag: an hour in UTC, a kind and, for puzzle completion,
 * a date as day/month/year. Each check scripts its own tags, so no result depends on the tags
 * changed by an earlier one.
 */
#include "puzzlehall/domain/usecase/notifications/reminders.h"

#include "tests/puzzlehall/support/started_module_test.h"

namespace puzzlehall {
namespace {

using enum RegistrationStatus;
using testing::ElementsAre;
using testing::IsEmpty;

const QString kDaily = "7:00_daily_reminder";

// The date goes in as it is given, so a test can also build a padded date such as 05/03/2024 or an
// unreadable one.
QString reminder(int hour, const QString& date) {
    return QString("%1:00_complete_puzzle_reminder_%2").arg(hour).arg(date);
}

QDateTime at(const QString& time) {
    return QDateTime::fromString(time, Qt::ISODate);
}

Crossword puzzleOf(const QString& type) {
    Crossword puzzle;
    puzzle.type = type;
    return puzzle;
}

class RemindersTest : public StartedModuleTest {
protected:
    RemindersTest() { start(); }

    /// Runs a use case on a channel with these tags, and gives the changes as "+tag" and
    /// "-tag,tag".
    template <typename UseCase, typename... Arguments>
    QStringList changes(const QStringList& tags, const Arguments&... arguments) {
        host.answer("sdk/push", "getTags", tags);
        // Cleared on each run, so only the changes of this use case are collected; its getTags
        // call is recorded but not reported.
        host.calls.clear();
        await(make<UseCase>()->execute(arguments...));
        QStringList found;
        for (const auto& call : host.calls) {
            if (call.method == "addTags" || call.method == "removeTags") {
                // Each call gives one entry with its tags joined, so two tags removed together
                // read "-a,b", and a removal with an empty list reads "-".
                found << (call.method == "addTags" ? "+" : "-") +
                             call.arguments.asTextList().join(',');
            }
        }
        return found;
    }

    const Crossword daily = puzzleOf(kCrosswordType);
    const Crossword quick = puzzleOf(kQuickCrossType);
};

TEST_F(RemindersTest, StartingADailyCrosswordAddsOneReminderForTheNextUtcDay) {
    using Subscribe = SubscribeToCompletionReminderNotification;
    // This is 23:40 UTC on 31 January, so the reminder gets hour 23 and the next UTC day, 1
    // February, although the local date is already 1 February.
    const QDateTime now = at("2024-02-01T01:40+02:00");
    // Nothing is added until the player has these reminders enabled.
    EXPECT_THAT(changes<Subscribe>({}, registered, daily, now), IsEmpty());

    await(locate<CrosswordRepository>()->setStartedPuzzleCompletionReminderNotificationsEnabled(
        true));
    // The existing tag is for 11 February. Its text ends in 1/2/2024 as well, so the date must be
    // compared as a whole and not as an ending.
    EXPECT_THAT(changes<Subscribe>({reminder(23, "11/2/2024")}, registered, daily, now),
                ElementsAre("+23:00_complete_puzzle_reminder_1/2/2024"));
    // One reminder for that day is enough, even at another hour.
    EXPECT_THAT(changes<Subscribe>({reminder(5, "1/2/2024")}, registered, daily, now), IsEmpty());
    EXPECT_THAT(changes<Subscribe>({}, anonymous, daily, now), IsEmpty());
    EXPECT_THAT(changes<Subscribe>({}, registered, quick, now), IsEmpty());
}

// The tag to remove is the one that starting a puzzle at this time would add: 07:59 UTC on 5 March
// means hour 7 on 6 March. Six minutes later the hour is 8 and the tag stays.
TEST_F(RemindersTest, FinishingRemovesOnlyTheReminderOfThisHour) {
    using Unsubscribe = UnsubscribeFromRemindersOnPuzzleComplete;
    const QStringList tags{reminder(7, "6/3/2024")};
    const QDateTime sameHour = at("2024-03-05T07:59Z");

    EXPECT_THAT(changes<Unsubscribe>(tags, registered, daily, sameHour),
                ElementsAre("-" + tags[0]));
    EXPECT_THAT(changes<Unsubscribe>(tags, registered, daily, at("2024-03-05T08:05Z")), IsEmpty());
    EXPECT_THAT(changes<Unsubscribe>(tags, registered, quick, sameHour), IsEmpty());
    EXPECT_THAT(changes<Unsubscribe>(tags, anonymous, daily, sameHour), IsEmpty());
}

TEST_F(RemindersTest, PastRemindersGoAndForARegisteredPlayerTodaysToo) {
    using Cancel = CancelStartedPuzzleReminders;
    const QString past = reminder(9, "05/03/2024");
    const QString today = reminder(9, "6/3/2024");
    const QStringList tags{kDaily, past, today, reminder(9, "7/3/2024")};
    clock->setNow(at("2024-03-06T10:00Z"));

    // Only the date decides what is past: today's reminder stays although its hour, 9:00, is over
    // at 10:00. The date 05/03/2024 is read despite its zeros, and the tag is removed in its
    // original spelling.
    EXPECT_THAT(changes<Cancel>(tags, anonymous), ElementsAre("-" + past));
    EXPECT_THAT(changes<Cancel>(tags, registered), ElementsAre("-" + today + "," + past));

    // Here 5 March began only 23 hours ago, and the empty list is still sent.
    clock->setTimeZone(QTimeZone(-11 * 3600));
    // At UTC-11 the clock shows 23:00 on 5 March, so the tag of that date is not past yet.
    EXPECT_THAT(changes<Cancel>(tags, anonymous), ElementsAre("-"));

    // One unreadable date stops the whole run before anything is removed, including the tag of
    // today that could be read.
    EXPECT_THROW(changes<Cancel>({today, reminder(9, "soon")}, registered), FormatError);
    EXPECT_THAT(host.methods("sdk/push"), ElementsAre("getTags"));
}

TEST_F(RemindersTest, BecomingAnonymousKeepsOnlyTheDailyReminder) {
    using Update = UpdateNotificationsOnRegistrationStatusChanged;
    const QStringList tags{reminder(1, "6/3/2024"), kDaily, reminder(2, "7/3/2024")};

    EXPECT_THAT(changes<Update>(tags, anonymous), ElementsAre("-" + tags[0] + "," + tags[2]));
    // With nothing to remove no call is made, unlike the cancelling of past reminders, which sends
    // an empty list.
    EXPECT_THAT(changes<Update>({kDaily}, anonymous), IsEmpty());
    EXPECT_THAT(changes<Update>(tags, registered), IsEmpty());
}

TEST_F(RemindersTest, TheDailyReminderIsReplacedByOneAtItsUtcHour) {
    const QStringList tags{kDaily, reminder(1, "6/3/2024"), "8:00_daily_reminder"};
    clock->setTimeZone(QTimeZone(5 * 3600));
    // 7:30 at UTC+5 is 2:30 UTC, and the tag keeps only the hour. Each old daily tag goes in a
    // call of its own before the new one is added, and the completion reminder is left alone.
    EXPECT_THAT(changes<UpdateDailyReminder>(tags, TimeOfDay{7, 30}),
                ElementsAre("-" + tags[0], "-" + tags[2], "+2:00_daily_reminder"));
    // Without a time the old reminder is removed and none is added.
    EXPECT_THAT(changes<UpdateDailyReminder>({kDaily}, std::nullopt), ElementsAre("-" + kDaily));

    // On this day New York's clocks skip from 2:00 to 3:00.
    clock->setTimeZone(QTimeZone("America/New_York"));
    clock->setNow(at("2024-03-10T15:00Z"));
    // 2:00 does not exist on this day. Counted with the winter offset of -5 hours it is 7:00 UTC,
    // the same moment as 3:00 in summer time.
    EXPECT_THAT(changes<UpdateDailyReminder>({}, TimeOfDay{2, 0}),
                ElementsAre("+7:00_daily_reminder"));
}

}  // namespace
}  // namespace puzzlehall
