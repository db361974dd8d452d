/*
 * Checks how route names become screens, both by calling AppRouter::generate directly and by
 * opening names on a navigator. A generated route has a name of its own that can differ from the
 * one requested, and generating it also sets AppRouter::currentRoute. One partner game is put into
 * the settings before start(), so the table is tested with a game that comes from configuration as
 * well.
 */
#include "puzzlehall/router/app_router.h"

#include "puzzlehall/presentation/web_games/web_view_game_screen.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {
namespace {

class RouteTable : public PresentationTest {
protected:
    void SetUp() override {
        // The path is the route name under which the game opens, and "word-scramble" reappears in
        // its address and as its name.
        environment.settings.partnerGames = {
            {"Word Scramble", "/WordScramble", "word-scramble", "word-scramble"}};
        start();
    }

    /// Where the web game's screen points its view once it is shown, and the game's name.
    QString pageOf(const QString& name) {
        const WebViewGameVM& game = *open<WebViewGameScreen>(name).viewModel();
        return game.url.toString() + " " + game.gameName;
    }
};

TEST_F(RouteTable, BuildsTheScreenOfEachPathAndNamesTheRouteAsAnalyticsKnowsIt) {
    // `carries` is the name the route keeps on the stack, `currentRoute` the one recorded for
    // analytics. The recorded name drops the query in each row, while a puzzle route keeps its
    // query on the stack. Some paths share a stack name: home paths and unknown ones carry "/",
    // and both statistics paths carry "/crossword/puzzle".
    const struct {
        const char* name;
        Value arguments;
        const char* view;
        const char* carries;
        const char* currentRoute;
    } cases[] = {
        {"/", {}, "StartPage", "/", "/"},
        {"/crossword?action=signin", {}, "StartPage", "/", "/crossword"},
        {"/archives?type=quickcross", {}, "ArchivePage", "/archives", "/archives"},
        {"/crossword/puzzle?id=abc",
         {},
         "CrosswordPuzzlePage",
         "/crossword/puzzle?id=abc",
         "/crossword/puzzle"},
        {"/quickcross/puzzle", "q1", "CrosswordPuzzlePage", "/quickcross/puzzle",
         "/quickcross/puzzle"},
        {"/crossword/puzzle?id=abc?x",
         {},
         "MessagePage",
         "/crossword/puzzle?id=abc?x",
         "/crossword/puzzle"},
        {"/stats", {}, "StatsPage", "/crossword/puzzle", "/stats"},
        {"/profile?type=quickcross", {}, "StatsPage", "/crossword/puzzle", "/profile"},
        {"/crossword/reminder", {}, "MessagePage", "/crossword/reminder", "/crossword/reminder"},
        {"/feedback", {}, "WebPage", "/feedback", "/feedback"},
        {"/accountmanagement", {}, "WebPage", "/accountmanagement", "/accountmanagement"},
        {"/crossword/managenotifications",
         {},
         "ManageNotificationsPage",
         "/crossword/managenotifications",
         "/crossword/managenotifications"},
        {"/settings/test", {}, "TestSettingsPage", "/settings/test", "/settings/test"},
        {"/settings/test/views",
         {},
         "CongratsPreviewPage",
         "/settings/test/views",
         "/settings/test/views"},
        {"/settings/test/notifications/tags", ValueList{"9:00_daily_reminder"}, "PushTagsPage",
         "/settings/test/notifications/tags", "/settings/test/notifications/tags"},
        {"/Sudoku", {}, "WebViewGamePage", "/Sudoku", "/Sudoku"},
        {"/PlrgNewsQuiz", {}, "WebViewGamePage", "/PlrgNewsQuiz", "/PlrgNewsQuiz"},
        {"/WordScramble", {}, "WebViewGamePage", "/WordScramble", "/WordScramble"},
        // Paths are matched exactly, and an unknown one drops its action.
        {"/sudoku", {}, "StartPage", "/", "/sudoku"},
        {"/unknown?action=signin", {}, "StartPage", "/", "/unknown"},
    };
    for (const auto& [name, arguments, view, carries, currentRoute] : cases) {
        // Nothing is pushed here, yet each call overwrites currentRoute, so it has to be checked
        // before the next row.
        const toolkit::Route route = AppRouter::generate({name, arguments});
        EXPECT_EQ(route.screen->view(), view) << name;
        EXPECT_EQ(route.name, carries) << name;
        EXPECT_TRUE(route.isPage()) << name;
        EXPECT_EQ(AppRouter::currentRoute, currentRoute) << name;
    }
}

TEST_F(RouteTable, OpensEachWebGameOnItsOwnSite) {
    // The expected text is the address, a space and the game's name, as pageOf() joins them. The
    // name can differ from the route: "/PlrgNewsQuiz" opens "plrg-news-quizzes".
    EXPECT_EQ(pageOf("/Sudoku"), "https://puzzles.pellridge.example/sudoku sudoku");
    EXPECT_EQ(pageOf("/PlrgNewsQuiz"),
              "https://games.pellridge.example/games/plrg-news-quizzes plrg-news-quizzes");
    EXPECT_EQ(pageOf("/WordScramble"),
              "https://games.pellridge.example/games/word-scramble word-scramble");
}

TEST_F(RouteTable, AWrongArgumentFailsThePushAndLeavesTheStackAsItWas) {
    open("/Sudoku");
    for (const char* name : {"/archives", "/crossword/puzzle", "/stats"}) {
        // The error has to be thrown by pushNamed() itself, since unawaited() discards the future.
        // Failing that early is also what keeps the stack at "/Sudoku".
        EXPECT_THROW(unawaited(navigator->pushNamed(name, ValueMap{{"id", "abc"}})), TypeError)
            << name;
    }
    EXPECT_THAT(stack(), testing::ElementsAre("/Sudoku"));
}

}  // namespace
}  // namespace puzzlehall
