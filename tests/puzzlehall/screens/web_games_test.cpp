/*
 * Checks the screens that show web games: which headers the page requests carry, and how the menu
 * changes with player and platform. The server records its requests by path, so a reload shows up
 * as the next `ordinal` of the same page.
 */
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

class WebGames : public ScreenTest {
protected:
    /// The headers of the `ordinal`th request for a page.
    QJsonObject headersOf(const QString& path, int ordinal = 1) {
        // A request that never comes fails here, and `value` then gives empty headers instead of
        // reading past the end.
        EXPECT_TRUE(waitUntil([&] { return server.requests(path).size() >= ordinal; }));
        return server.requests(path).value(ordinal - 1).headers;
    }
};

TEST_F(WebGames, ThePuzzlesSiteAloneGetsTheCookieAndOnlyWhileThePlayerIsSignedIn) {
    options.signedIn = true;
    launch("/Sudoku");
    const QJsonObject sudoku = headersOf("/sudoku");
    EXPECT_EQ(sudoku["user-agent"].toString(), "BrenlowNativeWebView/5.12.3");
    EXPECT_EQ(sudoku["cookie"].toString(), "kwy_lsid=session-ada");
    EXPECT_EQ(waitForEvent("screen_view_g")["screen_name"].toString(), "sudoku_crosswords");
    EXPECT_TRUE(sees("Advertisement"));
    EXPECT_TRUE(find("Web page").hasActiveFocus()) << "The game gets the keys, not its banner";

    click("Menu");
    click("Pellridge News Quiz");
    // The player is still signed in, yet this page must get no cookie header at all.
    EXPECT_FALSE(headersOf("/games/plrg-news-quizzes").contains("cookie"));

    click("Back");
    EXPECT_EQ(headersOf("/sudoku", 2)["cookie"].toString(), "kwy_lsid=session-ada");

    // Signing out loads the page a third time. Other cookies may remain; only the session has to
    // be gone.
    click("Menu");
    click("Sign Out");
    EXPECT_FALSE(headersOf("/sudoku", 3)["cookie"].toString().contains("session-ada"));
    EXPECT_TRUE(sees("Sign in"));
}

TEST_F(WebGames, TheMenuFollowsThePlayerAndThePlatform) {
    options.platform = "ios";
    launch("/WordScramble");
    click("Menu");
    ASSERT_TRUE(sees("Create a free account"));
    // The item is there but disabled, whereas the next two are absent. `count` does not wait, so
    // the check above makes sure that the menu is open.
    EXPECT_FALSE(find("View Stats").isEnabled());
    EXPECT_EQ(count("Back"), 0);
    EXPECT_EQ(count("Delete Account"), 0);

    click("Sign in");
    completeSignIn();
    // The greeting contains a no-break space.
    ASSERT_TRUE(sees("Hi,\u00A0Ada"));
    EXPECT_TRUE(waitUntil([&] { return find("Web page").hasActiveFocus(); }))
        << "The host's dialog gives the keys back to the game";
    click("Menu");
    EXPECT_TRUE(find("View Stats").isEnabled());
    click("Delete Account");
    EXPECT_EQ(waitForCall("device", "openUrl"), server.settings()["accountDeletionForm"]);
}

}  // namespace
}  // namespace test_support
