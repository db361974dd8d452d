/*
 * Checks the navigation menu on real screens: which rows it lists, how opening it affects a
 * running puzzle, and where its rows lead. The fixture adds a partner game and builds the bar for
 * whichever screen is on top, letting it read the player before a test looks. Tests then tap the
 * button or a row and compare the screen stack, the messages sent to the puzzle and the expanded
 * state.
 */
#include "puzzlehall/presentation/stats/stats_screen.h"
#include "tests/puzzlehall/presentation/play/play_test.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One row of the menu as "title route", with " (locked)" after a locked one.
QStringList rowsOf(const UniversalNavBarVM& bar) {
    // Trimming lets rows without a route compare simply: a heading is just its title, and a row
    // with neither title nor route becomes an empty string.
    QStringList rows;
    for (const QVariant& row : bar.rows()) {
        const auto item = row.value<UniversalNavBarItem>();
        rows << (item.title + " " + item.route + (item.locked ? " (locked)" : "")).trimmed();
    }
    return rows;
}

class NavBar : public PlayTest {
protected:
    void SetUp() override {
        // The partner game has to be in the settings before the base set-up runs; it then appears
        // in the menu between Sudoku and the news quiz.
        environment.settings.partnerGames = {
            {"Word Scramble", "/WordScramble", "word-scramble", "word-scramble"}};
        PlayTest::SetUp();
    }

    /// The bar of the screen on top, once it has read the player.
    UniversalNavBarVM& barOfTop() {
        // Each call asks the top screen for a bar again, so a test that changes the player or the
        // screen must call this again to see the result.
        UniversalNavBarVM& bar = *top().makeNavBar(&barItem_);
        settle();
        // The content API of these tests has no listings; only puzzles that were opened are known.
        for (const QString& error : zone.takeErrors()) {
            EXPECT_TRUE(error.startsWith("There is no latest")) << error.toStdString();
        }
        return bar;
    }

private:
    QObject barItem_;
};

TEST_F(NavBar, ListsTheDestinationsAndUnlocksTheStatisticsForAMember) {
    const QStringList anonymous{"The Crossword",
                                "Today's Puzzle /crossword/puzzle",
                                "Crossword Archive /archives",
                                "Quick Cross /quickcross/puzzle",
                                "View Stats /stats (locked)",
                                "How to Play gettingStarted",
                                "",
                                "More Puzzles & Games",
                                "Sudoku /Sudoku",
                                "Word Scramble /WordScramble",
                                "Pellridge News Quiz /PlrgNewsQuiz"};
    load();
    EXPECT_EQ(rowsOf(barOfTop()), anonymous);

    becomeRegistered();
    load();
    QStringList member = anonymous;
    // Index 4 is the statistics row, the one entry that differs between an anonymous player and a
    // member.
    member[4] = "View Stats /stats";
    EXPECT_EQ(rowsOf(barOfTop()), member);
}

// While the ad blocks, a tap must send nothing to the puzzle. Pausing a play that has not begun
// would leave it out of step with a menu that never opened.
TEST_F(NavBar, TheMenuPausesThePlayAndStaysShutWhileThePrerollBlocks) {
    PuzzleScreenVM& vm = load();
    UniversalNavBarVM& bar = barOfTop();
    bar.onMenuButtonTapped();
    EXPECT_FALSE(bar.isExpanded());
    EXPECT_THAT(takeSent(), IsEmpty());

    fromHost("dismissPrerollAdBanner");
    fromHost("start");
    // Empties the messages caused by dismissing the ad and starting, so that the next check sees
    // those of the menu alone.
    takeSent();
    bar.onMenuButtonTapped();
    EXPECT_TRUE(bar.isExpanded());
    EXPECT_TRUE(vm.isPaused());
    EXPECT_THAT(takeSent(), ElementsAre("pause", "hideKeyboard"));

    // The same button closes the menu, and closing undoes the pause with a single resume.
    bar.onMenuButtonTapped();
    EXPECT_FALSE(vm.isPaused());
    EXPECT_THAT(takeSent(), ElementsAre("resume"));
}

// The route of the row is already on top, so a second archive must not be pushed. The Sudoku tap
// afterwards shows that the rows still navigate.
TEST_F(NavBar, TheArchiveRowOnTheArchiveOnlyClosesTheMenu) {
    open("/archives");
    UniversalNavBarVM& bar = barOfTop();
    bar.onMenuButtonTapped();
    bar.onRowTapped("/archives");
    EXPECT_FALSE(bar.isExpanded());
    EXPECT_THAT(stack(), ElementsAre("/", "/archives"));

    bar.onRowTapped("/Sudoku");
    EXPECT_THAT(stack(), ElementsAre("/", "/archives", "/Sudoku"));
}

TEST_F(NavBar, ALockedRowIsRefusedByTheBarItself) {
    open("/archives");
    UniversalNavBarVM& anonymous = barOfTop();
    anonymous.onMenuButtonTapped();
    // Tapped directly on the view model, without a view that could disable the row. The refusal
    // leaves the menu open and the stack unchanged.
    anonymous.onRowTapped("/stats");
    EXPECT_TRUE(anonymous.isExpanded());
    EXPECT_THAT(stack(), ElementsAre("/", "/archives"));

    becomeRegistered();
    UniversalNavBarVM& member = barOfTop();
    member.onMenuButtonTapped();
    member.onRowTapped("/stats");
    EXPECT_FALSE(member.isExpanded());
    // The statistics screen is recognised by its type; of the stack only the depth is checked, one
    // more than before.
    EXPECT_EQ(stack().size(), 3);
    EXPECT_NE(dynamic_cast<StatsScreen*>(&top()), nullptr);
    // Lets the statistics screen finish loading, so that its work does not run on into the
    // teardown.
    waitUntilIdle(top());
}

}  // namespace
}  // namespace puzzlehall
