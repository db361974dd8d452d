/*
 * Follows a play from its route through loading, timing, saving, finishing and changes of player,
 * also with several play screens on one stack. The tests speak as the host through fromHost(),
 * move a fake clock, and compare the view model, the recorded calls and the stored play. The
 * host's grid is asked for at the moment of a save, so setGrid() has to come before the step that
 * saves. A reload brings the pre-roll back, and the tests that play on afterwards send "start"
 * again.
 */
#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/presentation/shared/message_screen.h"
#include "puzzlehall/router/app_router.h"
#include "tests/puzzlehall/presentation/play/play_test.h"

namespace puzzlehall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Playing = PlayTest;

TEST_F(Playing, TheRouteNeedsAnIdThatIsAText) {
    // A second question mark spoils the ID and leads to a message screen, while an argument of the
    // wrong type throws.
    EXPECT_EQ(open<MessageScreen>("/crossword/puzzle?id=p1?x").property("message").toString(),
              "Settings for /crossword/puzzle?id=p1?x must be a puzzle ID string");
    EXPECT_THROW(open("/crossword/puzzle", 7), TypeError);

    const PuzzleScreenVM& vm =
        *open<CrosswordPuzzleScreen>("/quickcross/puzzle?id=quick").viewModel();
    waitForLoad(vm);
    EXPECT_EQ(stack().last(), "/quickcross/puzzle?id=quick");
    EXPECT_EQ(vm.getGameType(), "quickcross");
}

TEST_F(Playing, TheClockGoesOnFromTheStoredTimeWhileStartedAndNotPaused) {
    CrosswordState earlier = CrosswordState::create("", "p1");
    // 125 s is 00:02:05. The 10 s that pass after loading are not counted, because the host has
    // not started the play yet.
    earlier.timeSpent = 125;
    await(locate<CrosswordRepository>()->saveCrosswordState(earlier));
    PuzzleScreenVM& vm = load();
    clock->advance(10s);
    EXPECT_EQ(vm.formattedDuration(), "00:02:05");

    fromHost("start");
    // Only whole seconds show: 125 + 5.9 reads as 130 s, or 00:02:10. The minute spent paused adds
    // nothing.
    clock->advance(5900ms);
    vm.togglePause();
    clock->advance(1min);
    EXPECT_EQ(vm.formattedDuration(), "00:02:10");

    vm.resume();
    EXPECT_TRUE(vm.isPaused()) << "The timer's button holds the pause";
    // The host's own "resume" does release the button's pause, so the following hour counts in
    // full: 00:02:10 becomes 01:02:10.
    fromHost("resume");
    EXPECT_THAT(takeSent(), ElementsAre("pause", "pause"));
    clock->advance(1h);
    EXPECT_EQ(vm.formattedDuration(), "01:02:10");
}

TEST_F(Playing, AutosaveStoresTheHostsGridEveryThirtySeconds) {
    play();
    clock->advance(29s);
    EXPECT_THAT(takeSent(), IsEmpty());
    clock->advance(1s);
    EXPECT_THAT(takeSent(), ElementsAre("gameState"));

    const CrosswordState saved = stored();
    EXPECT_THAT(saved.state, ElementsAre("A"));
    EXPECT_EQ(saved.status, "in-progress");
    EXPECT_EQ(saved.timeSpent, 30);
    EXPECT_EQ(saved.startDate, "2024-03-05T12:00:00Z");
    EXPECT_EQ(saved.updateDate, "2024-03-05T12:00:30Z");
    EXPECT_EQ(saved.stats->moves, 7);
}

TEST_F(Playing, ABadAnswerOfTheHostNeverReplacesTheStoredPlay) {
    PuzzleScreenVM& vm = play();
    await(vm.save());
    const QStringList other{"B"};

    // Answers without a grid for this puzzle are passed over silently, and so is a call the host
    // fails. Values of the wrong type make save() throw instead. In either case "A" has to stay
    // stored.
    for (const Value& skipped : ValueList{nullptr, ValueMap{{"gameDataID", "p1"}},
                                          ValueMap{{"gameDataID", "p2"}, {"state", other}}}) {
        host.answer("crossword", "gameState", skipped);
        await(vm.save());
    }
    host.fail("crossword", "gameState");
    await(vm.save());
    for (const Value& malformed :
         ValueList{"text", ValueMap{{"gameDataID", "p1"}, {"state", other}, {"stats", 3}}}) {
        host.answer("crossword", "gameState", malformed);
        EXPECT_THROW(await(vm.save()), TypeError);
    }
    host.removeHandler("crossword", "gameState");
    // One minute holds two autosaves, at 30 s and 60 s. With no handler to answer them, each
    // leaves one error in the zone.
    clock->advance(1min);
    EXPECT_THAT(zone.takeErrors(), SizeIs(2)) << "Each autosave tries again";
    EXPECT_THAT(stored().state, ElementsAre("A"));

    host.answer("crossword", "gameState", ValueMap{{"gameDataID", "p1"}, {"state", other}});
    await(vm.save());
    EXPECT_THAT(stored().state, ElementsAre("B"));
    EXPECT_EQ(stored().stats->moves, 7) << "An answer without counters keeps the loaded ones";
}

TEST_F(Playing, TheHostsCallsAreMatchedExactlyAndChecked) {
    const PuzzleScreenVM& vm = load();
    // A name in the wrong case is answered with null and changes nothing, whereas a known method
    // given the wrong type of argument answers with an error.
    EXPECT_EQ(fromHost("Start").json, "null");
    EXPECT_FALSE(vm.isStarted());
    EXPECT_EQ(fromHost("setZoomIntoActiveArea", "no").kind, toolkit::Answer::Kind::Error);
    EXPECT_EQ(fromHost("setZoomIntoActiveArea", false).json, "null");
    EXPECT_FALSE(vm.zoomIntoActiveArea);
}

TEST_F(Playing, FinishReachesTheTopmostLivingPlayScreen) {
    play("p1");
    const PuzzleScreenVM& above = load("p2");
    // This view model has no screen and is created last. The host's messages must still go to a
    // play screen and not simply to the newest view model.
    const auto homeCard = make<PuzzleScreenVM>();
    fromHost("dismissPrerollAdBanner");
    EXPECT_FALSE(above.prerollBlocksUi());
    goBack();

    fromHost("finish");
    EXPECT_EQ(stored("p1").status, "completed");
    EXPECT_EQ(stack().last(), "CongratsDialogView");
}

TEST_F(Playing, AScreenBelowNeverOverwritesASolveOfTheSamePuzzle) {
    becomeRegistered();
    const PuzzleScreenVM& below = play();
    play();
    clock->advance(20s);
    setGrid("Z");
    fromHost("finish");
    // These seconds come after the finish, so the stored time must stay 20 and not become 35.
    clock->advance(15s);
    // The first step back closes the dialog opened by the finish, the second the upper play
    // screen. That uncovers the lower screen, which loads again.
    goBack();
    goBack();

    waitForLoad(below);
    EXPECT_THAT(below.gameState->state, ElementsAre("Z")) << "Its new grid starts from the solve";
    goBack();
    EXPECT_EQ(stored().status, "completed");
    EXPECT_EQ(stored().timeSpent, 20);
}

TEST_F(Playing, AScreenThatIsUncoveredBeneathADialogCatchesUpAndSavesAgain) {
    becomeRegistered();
    const PuzzleScreenVM& below = play();
    // With the dialog in between, leaving the upper play screen does not uncover the lower one
    // directly. It must still pick up "Y" once the dialog has gone too.
    unawaited(navigator->showDialog(make<toolkit::Screen>("Guide")));
    play();
    setGrid("Y");
    goBack();
    goBack();

    waitForLoad(below);
    EXPECT_THAT(below.gameState->state, ElementsAre("Y"));
    fromHost("start");
    setGrid("Z");
    goBack();
    EXPECT_THAT(stored().state, ElementsAre("Z"));
}

TEST_F(Playing, AMenuOpenedDuringTheLastSaveKeepsThePlayerOnTheScreen) {
    becomeRegistered();
    play();
    // The pop is kept pending so that the menu can open while leaving is still under way. Awaiting
    // it here would close the screen first.
    const Future<void> leaving = navigator->maybePop();
    unawaited(top<CrosswordPuzzleScreen>().openRevealMenu({}));
    await(leaving);
    EXPECT_THAT(stack(), ElementsAre("/", "/crossword/puzzle", "RevealMenuView"));
    EXPECT_FALSE(takeSent().contains("leavePuzzle"));
}

TEST_F(Playing, AChangeOfPlayerReloadsAndCountsEachSecondOnce) {
    PuzzleScreenVM& vm = play();
    clock->advance(40s);
    await(host.call("account", "authenticationDidChange"));
    settle();
    EXPECT_FALSE(vm.prerollBlocksUi()) << "The same player causes no reload";

    // Paused by the button on purpose: the reload has to drop this pause, or the play would still
    // stand still after the next "start".
    vm.togglePause();
    becomeRegistered();
    waitForLoad(vm);
    EXPECT_TRUE(vm.prerollBlocksUi());
    EXPECT_EQ(vm.elapsedSeconds(), 40);

    fromHost("start");
    EXPECT_FALSE(vm.isPaused());
    clock->advance(30s);
    // 40 s from before the reload and 30 s after it make 70. Counting the later seconds twice
    // would give 100.
    EXPECT_EQ(stored().timeSpent, 70);
}

TEST_F(Playing, ASignInStoresTheGridOnceBeforeTheReloadAndASignOutNever) {
    PuzzleScreenVM& vm = play();
    setGrid("Q");
    host.answer("account", "signIn",
                ValueMap{{"anonymousId", "anon-1"},
                         {"userId", "user-1"},
                         {"user", ValueMap{{"crosswordsJWT", "token"}}}});
    signInOnHost();
    await(vm.signIn());
    waitForLoad(vm);
    // load() cleared the record, so this covers the whole sign-in: the grid is fetched once, and
    // the reload does not ask for it again.
    EXPECT_EQ(host.methods("crossword").count("gameState"), 1);
    EXPECT_THAT(vm.gameState->state, ElementsAre("Q"));
    EXPECT_EQ(vm.gameState->userID, "anon-1");

    fromHost("start");
    // "R" exists only on the host. Signing out must not fetch it, and the play loaded afterwards
    // starts with an empty grid.
    setGrid("R");
    takeSent();
    await(vm.signOut());
    waitForLoad(vm);
    EXPECT_FALSE(takeSent().contains("gameState"));
    EXPECT_THAT(vm.gameState->state, IsEmpty());
}

TEST_F(Playing, ASignInLoadsThePlayAgainOnlyOnceThePushOfTheGridHasEnded) {
    PuzzleScreenVM& vm = play();
    setGrid("Q");
    // The server holds every answer about plays, so the push of the grid waits.
    const Promise<toolkit::HttpResponse> serverAnswers;
    // The earlier responder still answers everything else, so only requests about plays are held
    // up.
    const auto otherAnswers = http->responder;
    http->responder = [&](const toolkit::HttpRequest& request) {
        const QString query = QUrl::fromPercentEncoding(request.url.toEncoded()) + request.body;
        return query.contains("GameState") ? serverAnswers.future() : otherAnswers(request);
    };
    host.answer("account", "signIn",
                ValueMap{{"anonymousId", "anon-1"},
                         {"userId", "user-1"},
                         {"user", ValueMap{{"crosswordsJWT", "token"}}}});
    signInOnHost();
    // Loading a puzzle asks the device channel this question, so a rise in its count shows that
    // another load has begun. takeSent() does not clear these calls.
    const auto loadsBegun = [&] { return host.methods("device").count("isReviewAvailable"); };
    const qsizetype loadsBefore = loadsBegun();

    unawaited(vm.signIn());
    settle();
    EXPECT_TRUE(vm.isBusy());
    // Signing in is busy but waits for the push. Loading now could read the play before "Q" had
    // been handed over.
    EXPECT_EQ(loadsBegun(), loadsBefore);
    serverAnswers.resolve(toolkit::HttpResponse{200, "application/json", R"({"data":{}})"});
    waitForLoad(vm);
    EXPECT_GT(loadsBegun(), loadsBefore);
    EXPECT_THAT(vm.gameState->state, ElementsAre("Q"));
}

TEST_F(Playing, AnOvertakenLoadDoesNotBringThePrerollBack) {
    PuzzleScreenVM& vm = play();
    const Promise<Value> slowAnswer;
    host.respond("device", "isReviewAvailable", [&](const Value&) { return slowAnswer.future(); });
    const Future<void> slowLoad = vm.getPuzzleScreenData("p1");
    settle();
    // The first load is already waiting on slowAnswer, so the new answer serves only the second
    // load, which overtakes it.
    host.answer("device", "isReviewAvailable", false);
    await(vm.getPuzzleScreenData("p1"));
    fromHost("dismissPrerollAdBanner");

    // Now the older load ends last. It must not put back the pre-roll that was dismissed after the
    // newer one.
    slowAnswer.resolve(false);
    await(slowLoad);
    EXPECT_FALSE(vm.prerollBlocksUi());
}

TEST_F(Playing, ThePlayIsPausedAndSavedInTheBackgroundWheneverItIsOnTop) {
    const PuzzleScreenVM& vm = play();
    const auto goAwayAndReturn = [&] {
        navigator->setAppLifecycleState(AppLifecycleState::Paused);
        clock->advance(10s);
        navigator->setAppLifecycleState(AppLifecycleState::Resumed);
        return takeSent();
    };
    setGrid("Q");
    EXPECT_THAT(goAwayAndReturn(),
                ElementsAre("pause", "pauseAd", "gameState", "resume", "resumeAd"));
    EXPECT_THAT(stored().state, ElementsAre("Q")) << "An app in the background may be ended";

    // With another game on top, going to the background and returning sends nothing on the
    // crossword channel. The play resumes only when the player comes back to it.
    open("/Sudoku");
    EXPECT_THAT(goAwayAndReturn(), IsEmpty());
    goBack();
    EXPECT_THAT(takeSent(), ElementsAre("resume", "resumeAd"));

    const qint64 before = vm.elapsedSeconds();
    EXPECT_THAT(goAwayAndReturn(),
                ElementsAre("pause", "pauseAd", "gameState", "resume", "resumeAd"));
    // The 10 s in the background are not added to the play.
    EXPECT_EQ(vm.elapsedSeconds(), before);
    // Generating a route sets this value, and going back does not restore the earlier one.
    EXPECT_EQ(AppRouter::currentRoute, "/Sudoku");
}

}  // namespace
}  // namespace puzzlehall
