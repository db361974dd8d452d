/*
 * Picks items from the reveal, print and settings menus of a crossword screen while a fake host
 * stands in for the native side. The results are read from the ordered calls the host received,
 * from the stored play and from the analytics events. Each test puts a play on the navigator
 * first, opens a menu from the topmost screen and then acts on the menu object itself. Since
 * takeSent() empties the recorded crossword calls, an expectation covers only what was sent after
 * the one before it.
 */
#include "puzzlehall/presentation/play/menus/gameplay_settings_menu.h"
#include "puzzlehall/presentation/play/menus/print_menu.h"
#include "puzzlehall/presentation/play/menus/reveal_menu.h"
#include "tests/puzzlehall/presentation/play/play_test.h"

namespace puzzlehall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class PlayMenus : public PlayTest {
protected:
    void chooseHelp(RevealMenu::HelpItem item) {
        // The future is held and awaited after choose(), because the menu has to be open for an
        // item to be picked from it.
        const Future<void> done = top<CrosswordPuzzleScreen>().openRevealMenu({});
        top<RevealMenu>().choose(item);
        await(done);
        settle();
    }
};

TEST_F(PlayMenus, ARevealIsCountedOnlyInAStartedUnfinishedPlayWhoseHostRevealed) {
    load();
    chooseHelp(RevealMenu::RevealLetter);
    EXPECT_THAT(takeSent(), ElementsAre("hideKeyboard"));

    fromHost("start");
    chooseHelp(RevealMenu::RevealWord);
    EXPECT_THAT(takeSent(), ElementsAre("hideKeyboard", "revealWord", "resume", "gameState"));
    EXPECT_THAT(analyticsEvents("get_puzzle_hint"),
                ElementsAre(ValueMap{{"puzzle_name", "Whodunit"},
                                     {"puzzle_id", "p1"},
                                     {"puzzle_date", "2024-03-05"},
                                     {"puzzle_constructor", "Ann"},
                                     {"hint_type", "word"}}));

    // Neither of the next two reveals may count: the letter fails on the host, and the puzzle is
    // chosen after the finish. goBack() closes the dialog that finishing opens, so that the play
    // screen is on top again for chooseHelp().
    host.fail("crossword", "revealLetter");
    chooseHelp(RevealMenu::RevealLetter);
    EXPECT_EQ(zone.takeErrors().size(), 1);
    fromHost("finish");
    goBack();
    chooseHelp(RevealMenu::RevealPuzzle);

    const CrosswordStats counters = *stored().stats;
    EXPECT_EQ(counters.letterRevealsUsed, 0);
    EXPECT_EQ(counters.wordRevealsUsed, 1);
    EXPECT_EQ(counters.puzzleRevealsUsed, 0);
}

TEST_F(PlayMenus, StartingOverEmptiesThePlayAndLetsTheClockRunOn) {
    const PuzzleScreenVM& vm = play();
    clock->advance(20s);
    chooseHelp(RevealMenu::RevealPuzzle);
    fromHost("finish");
    goBack();
    takeSent();

    chooseHelp(RevealMenu::StartOver);
    EXPECT_THAT(takeSent(), ElementsAre("hideKeyboard", "gameState", "resume", "startOver"));
    EXPECT_TRUE(stored().state.isEmpty());
    EXPECT_EQ(stored().status, "in-progress");
    EXPECT_EQ(stored().stats->puzzleRevealsUsed, 0);
    clock->advance(10s);
    // 20 s before the reset and 10 s after it make 30: starting over keeps the time spent,
    // although it clears the grid and the reveal counters.
    EXPECT_EQ(stored().timeSpent, 30);

    host.fail("crossword", "gameState");
    chooseHelp(RevealMenu::StartOver);
    EXPECT_FALSE(vm.hasPlay());
}

TEST_F(PlayMenus, PrintingOpensThePageAndLeavesThePlayPaused) {
    becomeRegistered();
    PuzzleScreenVM& vm = play("quick");
    unawaited(top<CrosswordPuzzleScreen>().openPrintMenu({}));
    goBack();
    EXPECT_THAT(takeSent(), ElementsAre("pause", "hideKeyboard", "resume"));

    unawaited(top<CrosswordPuzzleScreen>().openPrintMenu({}));
    top<PrintMenu>().choose(PrintMenu::PrintComplete);
    settle();
    // No "resume" follows in the sent calls, even with this explicit request, whereas going back
    // from the first menu did send one.
    vm.resume();
    EXPECT_THAT(takeSent(), ElementsAre("pause", "hideKeyboard", "pause"));
    EXPECT_THAT(host.arguments("device", "openUrl"),
                ElementsAre("https://puzzles.pellridge.example/quick-cross/quick?print=complete"));
    EXPECT_EQ(analyticsEvents("print_selection").at(0)["click_text"], "Print complete answers");
}

TEST_F(PlayMenus, TheModeAndItsSwitchesFollowEachOther) {
    PuzzleScreenVM& vm = play();
    unawaited(top<CrosswordPuzzleScreen>().openSettingsMenu({}));
    auto& menu = top<GameplaySettingsMenu>();
    EXPECT_EQ(menu.summary(), "Hide timer, show mistakes");

    await(menu.chooseMode(1));
    EXPECT_TRUE(menu.isExpert());
    EXPECT_EQ(menu.summary(), "Show timer, don’t show mistakes");

    // Expert shows the timer and hides mistakes; casual is the reverse. Showing mistakes with the
    // timer still on therefore matches neither mode, and hiding the timer as well completes
    // casual.
    await(vm.toggleShowMistakes(true));
    EXPECT_FALSE(menu.isExpert() || menu.isCasual());
    await(vm.toggleShowTimer(false));
    EXPECT_TRUE(menu.isCasual());
    EXPECT_THAT(host.arguments("crossword", "toggleShowMistakes"), ElementsAre(false, true));
    EXPECT_TRUE(vm.isPaused()) << "The menu is still open";
}

TEST_F(PlayMenus, OnlyTheHomeScreensSettingsCloseInTheBackground) {
    play();
    unawaited(top<CrosswordPuzzleScreen>().openSettingsMenu({}));
    // The home menu lies above the play screen's menu. One of the two must be left afterwards, and
    // the padding tells which.
    unawaited(make<GameplaySettingsMenu>(make<PuzzleScreenVM>(), QRectF(), SettingsSource::Home)
                  ->showOn(navigator));

    navigator->setAppLifecycleState(AppLifecycleState::Inactive);
    EXPECT_THAT(stack(), ElementsAre("/", "/crossword/puzzle", "GameplaySettingsMenuView"));
    EXPECT_EQ(top<GameplaySettingsMenu>().padding(), 8);
}

}  // namespace
}  // namespace puzzlehall
