/*
 * Checks the preference methods of the crossword and user repositories together with
 * preferences.json, the file behind them. Values are saved through the repositories and read back
 * through them, from the raw file or after a restart. The host application is played by a second
 * PreferenceStore on the same file, which shows that the module notices changes it did not make.
 */
#include <QFile>

#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

class CrosswordPreferencesTest : public RepositoryTest {
protected:
    QString path() const { return environment.documentsDirectory + "/preferences.json"; }

    /// Writes as the host does, once the module's own writes have landed.
    void hostWrites(const QString& key, const Value& value) {
        // Raising the counter merely provides a write to wait for, so the host's write cannot be
        // overtaken by an earlier one. It does change the launch count of the test.
        await(crosswords->incrementLaunchCount());
        await(make<toolkit::PreferenceStore>(path())->set(key, value));
    }
};

TEST_F(CrosswordPreferencesTest, AFreshInstallReadsTheDefaults) {
    EXPECT_TRUE(await(crosswords->getUseProdEnvironment()));
    EXPECT_FALSE(await(crosswords->getShowTimer()));
    EXPECT_TRUE(await(crosswords->getShowMistakes()));
    EXPECT_TRUE(await(crosswords->getJumpToNextClue()));
    EXPECT_TRUE(await(crosswords->getSkipFilledSquares()));
    EXPECT_FALSE(await(crosswords->getSystemKeyboard()));
    EXPECT_EQ(await(crosswords->getLaunchCount()), 0);
    EXPECT_EQ(await(crosswords->getAdjustCampaignId()), "unattributed");
    EXPECT_EQ(await(crosswords->getAdServerInstance()), "7103");
    // A date that was never saved reads as the epoch, so callers get a date in either case.
    EXPECT_EQ(await(crosswords->getLastAppReviewDate()).toMSecsSinceEpoch(), 0);
    EXPECT_EQ(await(crosswords->getNotificationTimeOfDay()), (TimeOfDay{7, 0}));
    EXPECT_FALSE(await(crosswords->getPuzzleNotificationEnabled()));
    EXPECT_FALSE(await(crosswords->getStartedPuzzleCompletionReminderNotificationsEnabled()));
    EXPECT_EQ(await(users->getOnboardingCompletedVersion()), "0.0.0");
}

TEST_F(CrosswordPreferencesTest, SettingsAreKeptUnderTheSharedKeysAndSurviveARestart) {
    // Tokyo is nine hours ahead of UTC, so 12:00 UTC has to be stored as 21:00. With UTC as the
    // zone, a mix-up of local and universal time would go unnoticed.
    clock->setTimeZone(QTimeZone("Asia/Tokyo"));
    await(crosswords->saveShowMistakes(false));
    await(crosswords->saveShowTimer(true));
    await(crosswords->saveUseProdEnvironment(false));
    await(crosswords->setAdjustCampaignId("spring"));
    await(crosswords->setAdServerInstance(kTestAdServerInstance));
    await(crosswords->saveLastAppReviewDate());
    await(crosswords->setLastPlayedCrossword("p"));
    await(crosswords->setNotificationTimeOfDay({21, 30}));
    await(crosswords->setPuzzleNotificationEnabled(true));
    await(crosswords->setStartedPuzzleCompletionReminderNotificationsEnabled(true));
    await(users->setOnboardingCompletedVersion("2.1"));
    // The values checked below have to come from the file, since the repositories that saved them
    // are gone.
    stopRepositories();
    startRepositories(http);
    await(crosswords->incrementLaunchCount());

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Value stored = toolkit::parseJson(file.readAll());
    // SKIP_SQUARE and JUMP_TO_NEXT are expected in the file although this test saves neither; they
    // hold their defaults.
    const ValueMap expected{
        {"SKIP_SQUARE", true},
        {"JUMP_TO_NEXT", true},
        {"SHOW_MISTAKE", false},
        {"SHOW_TIMER", true},
        {"PROD_ENVIRONMENT", false},
        {"ADJUST_CAMPAIGN_ID", "spring"},
        {"AD_SERVER_INSTANCE", "7070"},
        {"APP_REVIEW_DATE", "2024-03-05 21:00:00.000"},
        {"LAST_PLAYED_CROSSWORD", "p"},
        {"NOTIFICATION_TIME_OF_DAY_HOUR", 21},
        {"NOTIFICATION_TIME_OF_DAY_MINUTE", 30},
        {"PUZZLE_NOTIFICATION_ENABLED", true},
        {"STARTED_PUZZLE_COMPLETION_REMINDER_ENABLED", true},
        {"LAUNCH_COUNT", 1},
    };
    // Looks up only the expected keys, so others in the file, such as the onboarding version, do
    // no harm.
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(stored[QString("kelvo.Preferences." + key)], value) << qPrintable(key);
    }
    // The stored text names no zone; reading has to apply the local one again to arrive at the
    // same instant.
    EXPECT_EQ(await(crosswords->getLastAppReviewDate()), clock->nowUtc());
    // A version saved with two parts comes back with three.
    EXPECT_EQ(await(users->getOnboardingCompletedVersion()), "2.1.0");
}

TEST_F(CrosswordPreferencesTest, EachStreamCarriesOnlyItsOwnLaterSaves) {
    // Saved before anyone listens. A stream that replayed its latest value would add "timer off"
    // to the list.
    await(crosswords->saveShowTimer(false));
    QStringList heard;
    const Subscription timer = crosswords->showTimerStream().listen(
        [&](bool on) { heard << (on ? "timer on" : "timer off"); });
    const Subscription mistakes = crosswords->showMistakesStream().listen(
        [&](bool on) { heard << (on ? "mistakes on" : "mistakes off"); });

    await(crosswords->saveShowTimer(true));
    await(crosswords->saveShowMistakes(false));
    // Lets pending deliveries run, as an awaited save need not mean that the listeners have been
    // called.
    settle();
    EXPECT_EQ(heard, (QStringList{"timer on", "mistakes off"}));
}

TEST_F(CrosswordPreferencesTest, TheHostsFlagIsSeenWhileTheModuleRuns) {
    EXPECT_FALSE(await(crosswords->getCrosswordFerrow()));
    hostWrites("Preferences.CROSSWORD_FERROW", true);
    EXPECT_TRUE(await(crosswords->getCrosswordFerrow()));
    // A value of the wrong type is an error and does not count as an unset flag.
    hostWrites("Preferences.CROSSWORD_FERROW", "yes");
    EXPECT_THROW(await(crosswords->getCrosswordFerrow()), TypeError);
}

}  // namespace
}  // namespace puzzlehall
