/*
 * Walks from the home screen to each place it links to and back again, in a single run of the app.
 * A table gives for each destination the clicks that lead there, a sign to look for, the web page
 * to expect and the control that leaves it. One routine carries out a row and ends on the home
 * screen, which is where the next row starts. A separate test follows the links of the completion
 * dialog.
 */
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

constexpr auto kHome = "TODAY’S PUZZLE";
constexpr auto kWebPage = "Web page";

struct Destination {
    QList<Query> clicks;
    /// Something that the destination shows.
    Query sign;
    /// The page that its web view asks the server for.
    QString page;
    // Rows that leave this out are left with "Back"; the guide and the tour name "Close" instead.
    Query wayOut = "Back";
};

class Destinations : public ScreenTest {
protected:
    Destinations() : ScreenTest(10) { options.signedIn = true; }

    QString titleOf(const QString& type, int age = 0) {
        return server.puzzle(type, age)["title"].toString();
    }

    // Uses fatal assertions, which only return from this method. The caller has to check for them,
    // or the next row would start from the wrong screen.
    void visit(const Destination& destination) {
        // Counted before the clicks, because several rows can ask for the same page. "/sudoku" is
        // visited twice, and the second visit must not pass on the request of the first.
        const qsizetype earlierRequests = server.requests(destination.page).size();
        for (const Query& control : destination.clicks) {
            click(control);
        }
        ASSERT_TRUE(sees(destination.wayOut));
        ASSERT_TRUE(sees(destination.sign));
        if (!destination.page.isEmpty()) {
            ASSERT_TRUE(waitUntil(
                [&] { return server.requests(destination.page).size() > earlierRequests; }));
        }
        click(destination.wayOut);
        ASSERT_TRUE(doesNotSee(destination.wayOut));
        ASSERT_TRUE(sees(kHome));
        // The links in the menu's footer leave it open.
        if (count("Close menu") > 0) {
            click("Close menu");
        }
    }
};

TEST_F(Destinations, EachCanBeReachedFromHomeAndLeftAgain) {
    // Without a chevron of its own, the home screen is told from the others by having none.
    answer("config", "getInTabbedMode", {true});
    options.platform = "ios";
    // The order matters, as the app is not launched again between rows. "Back to Puzzle", for
    // example, is on the home screen only once the row before it has opened today's puzzle.
    const std::vector<Destination> destinations{
        {{"The complete puzzle archive"}, "Puzzle Archives"},
        {{"puzzle archive"}, "Puzzle Archives"},
        {{"Sudoku"}, kWebPage, "/sudoku"},
        {{"getting started guide"}, "Getting started", {}, "Close"},
        {{"getting started guide", "Take the tour"}, "Casual and Expert Modes", {}, "Close"},
        {{"Send Feedback"}, kWebPage, "/feedback"},
        {{nth(0, "Crosswords Player")}, "Copy auth token"},
        {{"Menu", "Crossword Archive"}, "Puzzle Archives"},
        {{"Menu", "View Stats"}, "Puzzle Stats"},
        {{"Menu", "How to Play"}, "Getting started", {}, "Close"},
        {{"Menu", "Sudoku"}, kWebPage, "/sudoku"},
        {{"Menu", "Word Scramble"}, kWebPage, "/games/word-scramble"},
        {{"Menu", "Matching Pairs"}, kWebPage, "/games/matching-pairs"},
        {{"Menu", "Pellridge News Quiz"}, kWebPage, "/games/plrg-news-quizzes"},
        {{"Menu", "Manage Account"}, kWebPage},
        {{"Menu", "Manage Notifications"}, "A new puzzle has been released"},
        // Plays come last: one that has got on makes the home screen build its menu anew.
        {{"Quick Cross", "Skip ad"}, titleOf("quickcross")},
        {{"Menu", "Quick Cross", "Skip ad"}, titleOf("quickcross")},
        {{"Menu", "Today's Puzzle", "Skip ad"}, titleOf("crossword")},
        {{"Back to Puzzle", "Skip ad"}, titleOf("crossword")},
        {{"YESTERDAY", "Skip ad"}, titleOf("crossword", 1)},
    };
    launch();
    for (const Destination& destination : destinations) {
        // The row number is the distance from the first element, which works because the loop
        // variable is a reference into the vector. A copy would have an unrelated address.
        SCOPED_TRACE(testing::Message() << "row " << &destination - destinations.data());
        ASSERT_NO_FATAL_FAILURE(visit(destination));
    }
}

TEST_F(Destinations, TheCompletionDialogLeadsToTheStatisticsAndArchiveOfItsGameType) {
    launch();
    click("Quick Cross");
    skipPreroll();
    solvePuzzle();

    click("Save your stats");
    ASSERT_TRUE(sees("Puzzle Stats"));
    // Nothing has chosen a game type on the statistics screen, so the selected tab must come from
    // the puzzle just solved.
    EXPECT_TRUE(find("QuickCross").property("selected").toBool());
    click("Back");

    // Going back from the statistics has to show the dialog again, or there would be nothing here
    // to click.
    click("Play another");
    ASSERT_TRUE(sees("Puzzle Archives"));
    EXPECT_TRUE(sees("Quick Cross"));
    EXPECT_TRUE(sees(containing("solved in")));
}

}  // namespace
}  // namespace test_support
