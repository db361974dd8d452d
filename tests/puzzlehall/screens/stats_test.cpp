/*
 * Checks the statistics screen against plays stored on the test server, from the figures for each
 * game type to the layout at several window widths. Plays are put on the server before the launch
 * that should show them. Clicking a game type makes the screen ask again, which the tests use to
 * bring in a stopped server or an unreadable answer.
 */
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

class StatsTest : public ScreenTest {
protected:
    StatsTest() : ScreenTest(10) { options.signedIn = true; }

    // All plays share one creation date, so the streaks expected below follow from the age of the
    // puzzle and not from the date of the play.
    void putPlay(const QString& type, int age, const QString& status, int seconds) {
        server.putPlay({{"userID", kPlayerId},
                        {"gameDataID", puzzleId(type, age)},
                        {"status", status},
                        {"timeSpent", seconds},
                        {"createDate", "2021-03-05T12:00:00Z"}});
    }

    // Labels read like "Puzzles Solved: 2", so the part before the colon finds them whatever the
    // figure. The result is the top left corner in window coordinates.
    QPointF cornerOf(const QString& cell) { return find(containing(cell + ": ")).mapToScene({}); }
};

TEST_F(StatsTest, ShowsTheServersFiguresForEitherGameType) {
    // The average is (3599 + 68401) / 2 = 36000 seconds, or 10:00:00. The unfinished play counts
    // only towards the solve rate, where 2 of 3 is cut to 66%.
    putPlay("crossword", 0, "completed", 3599);
    putPlay("crossword", 1, "completed", 68401);
    putPlay("crossword", 2, "in-progress", 10);
    // A single play at age 5 gives a longest streak of one day but no current one.
    putPlay("quickcross", 5, "completed", 75);
    launch("/stats");
    for (const char* text :
         {"Ada Quill", "Playing since March 5, 2021", "Puzzles Solved: 2", "Solve Rate: 66%",
          "Fastest Time: 0:59:59", "Average Time: 10:00:00", "Current Streak: 2 Days"}) {
        EXPECT_TRUE(sees(text));
    }

    click("QuickCross");
    EXPECT_TRUE(sees("Fastest Time: 0:01:15"));
    EXPECT_TRUE(sees("Current Streak: 0 Days"));
    EXPECT_TRUE(sees("Longest Streak: 1 Day"));
    EXPECT_TRUE(find("QuickCross").property("selected").toBool());

    launch("/profile?type=quickcross");
    EXPECT_TRUE(sees("Fastest Time: 0:01:15"));
}

TEST_F(StatsTest, WithoutAServerShowsDashesAndNoDate) {
    putPlay("crossword", 0, "completed", 75);
    launch("/stats");
    EXPECT_TRUE(sees("Puzzles Solved: 1"));

    server.stop();
    click("Daily Crossword");
    EXPECT_TRUE(sees("Longest Streak: 0 Days"));
    EXPECT_EQ(count("--"), 4);
    EXPECT_EQ(count(containing("Playing since")), 0);
}

TEST_F(StatsTest, AnUnreadableAnswerKeepsTheFiguresOfTheSameGameTypeOnly) {
    putPlay("crossword", 0, "completed", 75);
    launch("/stats");
    EXPECT_TRUE(sees("Puzzles Solved: 1"));

    // The text "many" stands where a number belongs, so the answer arrives with status 200 and
    // still cannot be used.
    server.answerWith("/games", 200, R"({"data": {"gameStats": {"totalSolved": "many"}}})");
    click("Daily Crossword");
    EXPECT_TRUE(sees("Puzzles Solved: 1"));
    // No figures were loaded for this type before, so there is nothing to fall back on.
    click("QuickCross");
    EXPECT_TRUE(sees("Puzzles Solved: --"));
}

TEST_F(StatsTest, ThePlayerCanSignOutFromHere) {
    launch("/stats");
    EXPECT_TRUE(sees("Ada Quill"));
    click("Menu");
    click("Sign Out");
    EXPECT_TRUE(sees("Sign in"));
}

TEST_F(StatsTest, TheFiguresShareOneRowOnlyInAWideWindow) {
    launch("/stats");
    // The widths lie on both sides of the two limits, and 1000 itself must still give more than
    // one row.
    for (const int width : {390, 700, 1000, 1001}) {
        resize(width, 844);
        EXPECT_EQ(cornerOf("Average Time").y() == cornerOf("Puzzles Solved").y(), width > 1000)
            << width;
        EXPECT_EQ(cornerOf("Puzzles Solved").x() > 0, width > 600) << width;
    }
}

}  // namespace
}  // namespace test_support
