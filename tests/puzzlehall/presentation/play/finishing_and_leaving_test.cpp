/*
 * Follows a puzzle from the finish or the back button to the end of its screen, with a fake clock
 * and a scripted host that answers for the puzzle grid. Finishing requests the grid, stores the
 * solve and shows a dialog built from the player's statistics. Leaving saves the grid first, then
 * lets the player go, opens the save dialog or asks for a store review. takeSent() empties the
 * list of messages as it returns it, so each check sees what was sent since the last one.
 */
#include "puzzlehall/presentation/archive/archive_screen.h"
#include "puzzlehall/presentation/play/dialogs/congrats_dialog.h"
#include "puzzlehall/presentation/play/dialogs/save_this_game_dialog.h"
#include "puzzlehall/presentation/stats/stats_screen.h"
#include "tests/puzzlehall/presentation/play/play_test.h"
#include "toolkit/io/preference_store.h"

namespace puzzlehall {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Finishing = PlayTest;
using Leaving = PlayTest;

TEST_F(Finishing, StoresTheSolveAndShowsWhatTheStatisticsSay) {
    becomeRegistered();
    play();
    clock->advance(25s);
    // The three numbers are puzzles solved, fastest time in seconds and current streak. A fastest
    // time of 25 equals the 25 seconds just played, which makes this solve the record.
    setStatistics(10, 25, 1);
    fromHost("finish");
    // The grid is requested before anything else, because the stored solve needs its state.
    EXPECT_THAT(takeSent(), ElementsAre("gameState", "hideKeyboard", "hideKeyboard"));
    EXPECT_EQ(stored().completeDate, "2024-03-05T12:00:25Z");
    EXPECT_EQ(analyticsEvents("complete_puzzle").at(0)["play_mode_selection"], "Casual Mode");
    EXPECT_THAT(analyticsEvents("modal_impression"),
                ElementsAre(ValueMap{{"modal_name", "completed_puzzle"}},
                            ValueMap{{"modal_name", "completed puzzle"}}));

    // A late start from the host must not set the clock of a finished puzzle going again: a minute
    // later the time is still 00:25.
    fromHost("start");
    clock->advance(1min);
    EXPECT_EQ(top<CongratsDialog>().completionTime(), "00:25");
    EXPECT_EQ(top<CongratsDialog>().message(), "New personal record!");
    EXPECT_TRUE(top<CongratsDialog>().displayRating());

    await(top<CongratsDialog>().onAccountButton());
    EXPECT_EQ(top<StatsScreen>().viewModel()->gameType, "crossword");
    // The last entry is the statistics screen, already identified by type above, so its name is
    // left open.
    EXPECT_THAT(stack(), ElementsAre("/", "/crossword/puzzle", "CongratsDialogView", testing::_));
    goBack();

    // The second step back closes the dialog, so the puzzle can report another finish.
    goBack();
    // One below each limit: with 9 solved no rating is offered, and a fastest time of 24 beats the
    // 25 seconds played, so there is no record.
    setStatistics(9, 24, 1);
    fromHost("finish");
    EXPECT_EQ(top<CongratsDialog>().message(), "");
    EXPECT_FALSE(top<CongratsDialog>().displayRating());
}

TEST_F(Finishing, UnreadableStatisticsCountAsNone) {
    becomeRegistered();
    play();
    // The total is text where a number belongs. The dialog must still open, just without rating or
    // message.
    statistics = resolved<Value>(ValueMap{{"totalSolved", "many"}});
    fromHost("finish");
    EXPECT_FALSE(top<CongratsDialog>().displayRating());
    EXPECT_EQ(top<CongratsDialog>().message(), "");
}

TEST_F(Finishing, AnswersThatComeAfterTheScreenHasGoneStillStoreTheSolve) {
    becomeRegistered();
    // A weak pointer lets the test see when the view model is released without keeping it alive
    // itself.
    const std::weak_ptr<SharedObject> viewModel = play().weak_from_this();
    const Promise<Value> grid;
    const Promise<Value> lateStatistics;
    // The grid and the statistics are both held back, so the finish is still waiting for its
    // answers when the screen is popped.
    host.respond("crossword", "gameState", [&](const Value&) { return grid.future(); });
    statistics = lateStatistics.future();
    fromHost("finish");
    navigator->popUntil("/");
    settle();

    grid.resolve(ValueMap{{"gameDataID", "p1"}, {"state", QStringList{"Z"}}});
    lateStatistics.resolve(nullptr);
    // Waiting for the release proves two things: the pending finish kept the view model alive long
    // enough to store the solve, and nothing holds it afterwards.
    EXPECT_TRUE(eventually([&] { return viewModel.expired(); }));
    EXPECT_EQ(stored().status, "completed");
    // With the screen gone, a further message from the host gets null as its answer and opens no
    // dialog.
    EXPECT_EQ(fromHost("finish").json, "null");
    EXPECT_THAT(stack(), ElementsAre("/"));
}

TEST_F(Finishing, TheDialogSharesRatesAndOffersAnotherOfTheSameType) {
    play("quick");
    // 65 seconds, so that the shared text has to carry minutes as well: 01:05.
    clock->advance(65s);
    fromHost("finish");
    await(top<CongratsDialog>().onShare());
    await(top<CongratsDialog>().onRate());
    await(top<CongratsDialog>().onPlayAnother());

    EXPECT_THAT(host.arguments("device", "share"),
                ElementsAre("I just solved today's Pellridge Daily Crossword Puzzle in 01:05. Play "
                            "the puzzle here to see if you can beat me. "
                            "https://puzzles.pellridge.example/"));
    EXPECT_THAT(host.arguments("device", "openStoreReview"),
                ElementsAre(ValueMap{{"androidAppId", "com.pellridge.news"},
                                     {"iOSAppId", "com.pellridge.news"}}));
    // The archive replaces the dialog above the puzzle, and its filter is already set to the type
    // just played.
    EXPECT_THAT(stack(), ElementsAre("/", "/crossword/puzzle", "/archives"));
    EXPECT_EQ(top<ArchiveScreen>().viewModel()->filter().gameType, "quickcross");
}

TEST_F(Leaving, OnlyALoadedPlayIsSavedAndOnlyAStartedOneHoldsAnAnonymousPlayer) {
    // An unknown id loads no play, so there is no grid to ask for and leaving only hides the
    // keyboard.
    EXPECT_FALSE(load("unknown").hasPlay());
    goBack();
    EXPECT_THAT(takeSent(), ElementsAre("hideKeyboard"));

    // Loaded but not started: the empty grid is saved and the player may go at once, without the
    // dialog.
    load();
    goBack();
    EXPECT_THAT(takeSent(), ElementsAre("gameState", "leavePuzzle", "hideKeyboard"));
    EXPECT_THAT(stored().state, IsEmpty());

    play();
    goBack();
    // Once started, the play is saved and paused but not left, since leavePuzzle is missing.
    // Closing the dialog resumes both puzzle and ad.
    EXPECT_THAT(takeSent(), ElementsAre("gameState", "pause", "pauseAd"));
    await(top<SaveThisGameDialog>().onClose());
    EXPECT_THAT(takeSent(), ElementsAre("resume", "resumeAd"));
    EXPECT_THAT(analyticsEvents("modal_dismiss"),
                ElementsAre(ValueMap{{"modal_name", "save_this_game"}}));
}

TEST_F(Leaving, NoThanksGoesHomeAndLeavesNothingRunning) {
    // Counted before the play begins, so an equal count at the end means that the puzzle's own
    // timers have been stopped.
    const int timers = clock->activeTimers();
    // A screen between home and the puzzle shows that the choice goes all the way home and not one
    // step back.
    unawaited(navigator->pushNamed("/Sudoku"));
    play();
    goBack();
    takeSent();
    await(top<SaveThisGameDialog>().onNoThanks());

    EXPECT_THAT(takeSent(), ElementsAre("hideKeyboard", "resume", "resumeAd", "leavePuzzle"));
    EXPECT_THAT(stack(), ElementsAre("/"));
    EXPECT_EQ(clock->activeTimers(), timers);
}

TEST_F(Leaving, EachWayOutOfTheSaveDialogLeavesThePuzzleAlsoWhenItsReportFails) {
    using Choice = Future<void> (SaveThisGameDialog::*)();
    for (const Choice choice : {&SaveThisGameDialog::onCreateAccount, &SaveThisGameDialog::onSignIn,
                                &SaveThisGameDialog::onNoThanks}) {
        // Each round begins with all reports answered again, because the round before ended with
        // one of them refused.
        host.answer("sdk/analytics", "logEvent", {});
        play();
        goBack();
        takeSent();
        // Only the choice's own report fails. The screen's other reports come when they come: its
        // view report waits for the preferences to be read from their file, and may reach the host
        // only after the test has looked at the errors.
        refuseAnalyticsEvent("modal_cta");
        await((top<SaveThisGameDialog>().*choice)());
        EXPECT_THAT(takeSent(), Contains("leavePuzzle"));
        EXPECT_THAT(zone.takeErrors(), ElementsAre("The host has no handler for logEvent on "
                                                   "com.brenlow.puzzlehall/sdk/analytics"));
        navigator->popUntil("/");
    }
}

TEST_F(Leaving, AFailedSaveKeepsThePlayerOnTheScreen) {
    play();
    // Without a handler the grid cannot be fetched. The error comes out of goBack(), and no pause
    // or leave message may follow, or the unsaved play would be lost.
    host.removeHandler("crossword", "gameState");
    EXPECT_THROW(goBack(), toolkit::MissingHandlerError);
    EXPECT_THAT(takeSent(), ElementsAre("gameState"));
    EXPECT_EQ(stack().last(), "/crossword/puzzle");
}

TEST_F(Leaving, AsksForAReviewOnlyWhenItIsEarnedAndDue) {
    // The defaults describe a player who is due for a prompt, so each row changes just the
    // conditions it is about. Without a streak the puzzle is left unfinished.
    struct Case {
        const char* name;
        bool prompts;
        int launches = 4;
        int daysSinceReview = 366;
        std::optional<int> finishedWithStreak;
        int fastestTime = 0;
    };
    becomeRegistered();
    host.answer("device", "isReviewAvailable", true);
    const auto preferences = locate<toolkit::PreferenceStore>();

    // The rows sit next to the limits: 3 launches are too few where 4 suffice, 365 days are too
    // recent where 366 are enough, and a streak of 2 falls short of 3. In the last row a fastest
    // time of 600 is not below the 5 seconds played, so the solve counts as a record and makes up
    // for the short streak.
    for (const Case& row : {
             Case{"in progress", true},
             Case{"too few launches", false, 3},
             Case{"asked within a year", false, 4, 365},
             Case{"a streak of three", true, 4, 366, 3},
             Case{"a streak of two", false, 4, 366, 2},
             Case{"a record", true, 4, 366, 2, 600},
         }) {
        // Written afresh for each row, since a prompt in an earlier row replaces the stored date
        // with the current one.
        const QDateTime lastReview = clock->nowUtc().addDays(-row.daysSinceReview);
        await(preferences->set("Preferences.LAUNCH_COUNT", row.launches));
        await(preferences->set("Preferences.APP_REVIEW_DATE", lastReview.toString(Qt::ISODate)));
        play();
        clock->advance(5s);
        if (row.finishedWithStreak) {
            setStatistics(1, row.fastestTime, *row.finishedWithStreak);
            fromHost("finish");
            // Closes the dialog of the finished puzzle; the next step back is the one that leaves
            // the screen.
            goBack();
        }
        // Clears the record so that a prompt from an earlier row cannot count for this one.
        host.calls.clear();
        goBack();
        EXPECT_EQ(host.methods("device").contains("requestReview"), row.prompts) << row.name;
    }

    // The last row prompted and its stored date is deliberately left alone here. With everything
    // else still in order, that date is what holds back a second prompt.
    play("p2");
    host.calls.clear();
    goBack();
    EXPECT_THAT(analyticsEvents("in_app_review"), IsEmpty()) << "The last prompt was remembered";
}

}  // namespace
}  // namespace puzzlehall
