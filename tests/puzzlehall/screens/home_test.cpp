/*
 * Covers the home screen: starting puzzles from it, what its cards show on return, its layouts,
 * its footer and its behaviour when loading fails. Server state, host answers and options are set
 * before the launch, because the screen loads with them. After that a test clicks its way through
 * and checks both the visible texts and the events or calls that reached the host. The failure
 * tests repair the cause and then click "Try again" within the same run.
 */
#include <QJsonDocument>

#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

using namespace std::chrono_literals;

class HomeTest : public ScreenTest {
protected:
    HomeTest() : ScreenTest(10) {}

    // Tells the layouts apart by the archive link with the long wording, which the wide layout
    // lacks. The frame comes first so that the count sees the screen after its last change.
    bool showsPhoneLayout() {
        waitForFrame();
        return count("The complete puzzle archive") == 1;
    }
};

TEST_F(HomeTest, TodaysPuzzleIsSolvedCountedAndShownAsPlayed) {
    options.signedIn = true;
    launch();
    click("Start playing");
    const QJsonObject event = waitForEvent("start_puzzle");
    EXPECT_EQ(event["play_mode_selection"], "Casual Mode");
    EXPECT_EQ(event["puzzle_id"], puzzleId());
    skipPreroll();
    solvePuzzle();
    EXPECT_TRUE(sees(containing("You solved")));

    click("Close");
    click("Menu");
    click("View Stats");
    EXPECT_TRUE(sees("Puzzles Solved: 1"));

    // Two steps back: the first leaves the statistics for the solved puzzle, the second leaves the
    // puzzle for home.
    click("Back");
    EXPECT_TRUE(sees("Show reveal menu"));
    click("Back");
    EXPECT_TRUE(sees("Back to Puzzle"));
    EXPECT_EQ(server.plays().first()["status"], "completed");
}

TEST_F(HomeTest, ARecentPuzzleShowsItsProgressOnReturning) {
    options.signedIn = true;
    launch();
    click("YESTERDAY");
    EXPECT_EQ(waitForEvent("select_puzzle")["puzzle_id"], puzzleId("crossword", 1));
    skipPreroll();
    fillSquares(8);
    click("Back");
    EXPECT_TRUE(sees("In progress"));
    // Progress on yesterday's puzzle must not mark today's as begun.
    EXPECT_TRUE(sees("Start playing"));
}

TEST_F(HomeTest, TheModeChosenOnTheCardIsReportedForTheQuickCross) {
    launch();
    click("Show gameplay settings");
    click("Expert Mode");
    systemBack();
    EXPECT_TRUE(sees("Don't show mistakes, show timer"));

    click("Quick Cross");
    const QJsonObject event = waitForEvent("start_puzzle");
    // The Quick Cross reports the mode as "expert", while the daily puzzle's card reports the
    // label, such as "Casual Mode".
    EXPECT_EQ(event["play_mode_selection"], "expert");
    EXPECT_EQ(event["puzzle_id"], puzzleId("quickcross"));
}

TEST_F(HomeTest, TheLayoutFollowsTheWindowUnlessASplitTestFixesIt) {
    // 599 and 600 are the two sides of the boundary: the phone layout holds up to 599, and one
    // pixel more switches to the other.
    options.size = {599, 800};
    launch();
    ASSERT_TRUE(sees("RECENT PUZZLES"));
    EXPECT_TRUE(showsPhoneLayout());
    resize(600, 800);
    EXPECT_TRUE(doesNotSee("The complete puzzle archive"));
    EXPECT_EQ(count("RECENT PUZZLES"), 1);

    // At 1024 the width alone would give the wide layout, so seeing the phone one proves that the
    // fetched value wins.
    answer("sdk/remoteConfig", "fetchAndActivate", {QJsonObject{{"abtest_layout_test", "phone"}}});
    options.size = {1024, 800};
    launch();
    ASSERT_TRUE(sees("RECENT PUZZLES"));
    EXPECT_TRUE(showsPhoneLayout());
}

TEST_F(HomeTest, TheFooterLeadsToTheLegalPagesAndTheConsentCentre) {
    launch();
    EXPECT_TRUE(sees("Pellridge Crossword v. 5.12.3"));
    click("Pellridge Crossword Puzzle Terms & Conditions");
    EXPECT_EQ(waitForCall("device", "openUrl"),
              server.settings()["legalSite"].toString() + "/crossword-terms/");
    click("Do Not Sell My Info/Cookie Policy");
    waitForCall("sdk/consent", "showPreferenceCenter");
}

TEST_F(HomeTest, TodaysIllustrationLeadsToTheDeveloperSettingsOfATestBuild) {
    options.platform = "ios";
    launch();
    // The version in the footer depends on the platform: "402" here, "5.12.3" where the test
    // leaves the platform at its default.
    EXPECT_TRUE(sees("Pellridge Crossword v. 402"));
    click(nth(0, "Crosswords Player"));
    EXPECT_TRUE(doesNotSee("TODAY’S PUZZLE"));
    click("Back");
    EXPECT_TRUE(sees("TODAY’S PUZZLE"));
}

TEST_F(HomeTest, WithoutANetworkANoteStandsInForTodayUntilARetry) {
    server.stop();
    launch();
    EXPECT_TRUE(sees("No crosswords right now"));
    // Sudoku needs no puzzle from the server and stays, whereas the Quick Cross has none to open
    // and is absent.
    EXPECT_TRUE(sees("Sudoku"));
    EXPECT_EQ(count("Quick Cross"), 0);
    // The navigation bar reports that its menu has no puzzle to lead to.
    EXPECT_TRUE(waitUntil([&] { return !takeErrors().isEmpty(); }));

    server.start();
    click("Try again");
    EXPECT_TRUE(sees("TODAY’S PUZZLE"));
}

TEST_F(HomeTest, AFailedLoadOffersARetry) {
    // The host answers that it has no handler, which is a failure, unlike a call that stays
    // unanswered.
    answer("config", "getInTabbedMode", Answer::noHandler());
    launch();
    EXPECT_TRUE(sees("Something went wrong"));
    EXPECT_TRUE(waitUntil([&] { return !takeErrors().isEmpty(); }));

    answer("config", "getInTabbedMode", {false});
    click("Try again");
    EXPECT_TRUE(sees("TODAY’S PUZZLE"));
}

TEST_F(HomeTest, AnUnansweredCallKeepsItsScreenWaitingAndIsNamedOnceAfterTenSeconds) {
    holdAnswers("config", "getInTabbedMode");
    launch();
    waitForCall("config", "getInTabbedMode");
    // Removes earlier warnings so that the count below concerns this wait only.
    qmlWarnings.takeModuleWarnings();
    const QString named =
        "puzzlehall has waited 10 s for an answer to getInTabbedMode on "
        "com.brenlow.puzzlehall/config, and goes on waiting";
    // Fires the ten-second timers directly instead of waiting for them. There may be more than
    // one, but the warning for this call must still appear once.
    EXPECT_GE(fireTimers(10s), 1);
    EXPECT_EQ(qmlWarnings.takeModuleWarnings().count(named), 1);
    EXPECT_EQ(count("TODAY’S PUZZLE"), 0);
}

TEST_F(HomeTest, ALongTitleWithMarkupIsPlainTextThatStaysInItsCard) {
    // The tags would vanish if the title were read as markup, and 300 wide letters are more than
    // the card can hold on its lines.
    const QString title = "<h1>縦横の鍵</h1>" + QString(300, 'W');
    QJsonObject puzzle = server.puzzle();
    puzzle["title"] = title;
    const QJsonObject reply{{"data", QJsonObject{{"findGameData", QJsonArray{puzzle}}}}};
    server.answerWith("/games", 200, QJsonDocument(reply).toJson(QJsonDocument::Compact));
    launch();

    // Found by the whole string, tags included, which shows that the markup is treated as plain
    // text.
    const QQuickItem& heading = find(title);
    waitForFrame();
    EXPECT_TRUE(heading.property("truncated").toBool());
    EXPECT_LE(heading.property("contentWidth").toDouble(), heading.width());
    // The button under the title must still begin within the window, so the title may not push it
    // out.
    EXPECT_LT(find("Start playing").mapToScene({}).y(), window().height());
}

}  // namespace
}  // namespace test_support
