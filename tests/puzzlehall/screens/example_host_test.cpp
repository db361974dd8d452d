#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

class ExampleHostTest : public ScreenTest {
protected:
    /// The cookie header of the `ordinal`th request for the Sudoku page.
    QString cookieOfRequest(int ordinal) {
        EXPECT_TRUE(waitUntil([&] { return server.requests("/sudoku").size() >= ordinal; }));
        return server.requests("/sudoku").value(ordinal - 1).headers["cookie"].toString();
    }
};

TEST_F(ExampleHostTest, SigningInReachesWebPagesAndOutlivesARestart) {
    launch("/Sudoku");
    EXPECT_EQ(cookieOfRequest(1), "kwy_lsid=");
    EXPECT_TRUE(sees("Advertisement"));

    click("Sign in");
    click("Email address");
    press(Qt::Key_End);
    type("x");
    completeSignIn();
    EXPECT_TRUE(sees("There is no account with this address."));
    click("Email address");
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_TRUE(sees(containing("Ada")));
    EXPECT_EQ(cookieOfRequest(2), "kwy_lsid=session-ada");

    launch("/Sudoku");
    EXPECT_TRUE(sees(containing("Ada")));
    EXPECT_EQ(server.requests("/sudoku").first().headers["user-agent"].toString(),
              "BrenlowNativeWebView/5.12.3");
}

TEST_F(ExampleHostTest, StartingSignedInReplacesThePlayerOfAnEarlierRun) {
    launch("/Sudoku");
    EXPECT_TRUE(sees("Sign in"));

    options.signedIn = true;
    launch("/Sudoku");
    EXPECT_TRUE(sees(containing("Ada")));
}

TEST_F(ExampleHostTest, TheWebGamesCanBePlayedToTheirEnd) {
    const std::pair<const char*, const char*> games[] = {
        {"/PlrgNewsQuiz", R"(
            for (const answer of ['Byline', 'Scoop', 'Broadsheet']) {
                [...game.children].find((each) => each.textContent === answer).click();
            }
            if (game.textContent.includes('3 of 3')) { location = '/won'; })"},
        {"/MatchingPairs", R"(
            [...game.children].sort((a, b) => a.value.localeCompare(b.value)).forEach((c) => c.click());
            if (document.body.textContent.includes('Solved in 6')) { location = '/won'; })"},
    };
    int won = 0;
    for (const auto& [route, script] : games) {
        launch(route);
        runInPage(script);
        ++won;
        EXPECT_TRUE(waitUntil([&] { return server.requests("/won").size() == won; })) << route;
    }
}

TEST_F(ExampleHostTest, AStopInsideACallbackIsCarriedOutOnceTheCallbackIsOver) {
    qsizetype heardBeforeTheStop = -1;
    const auto stopHere = [&] {
        heardBeforeTheStop = messages.size();
        host().link().stop();
    };
    const struct {
        const char* callback;
        std::function<void()> act;
    } cases[] = {
        {"the handler of a call that a tap made",
         [&] {
             host().link().on("sdk/analytics", "logEvent", [&](const QJsonValue& event) {
                 if (event["name"] == "start_puzzle") {
                     stopHere();
                 }
                 return QJsonValue();
             });
             click("Start playing");
         }},
        {"a reply",
         [&] { host().link().call("system", "back", {}, [&](const Answer&) { stopHere(); }); }},
    };
    for (const auto& [callback, act] : cases) {
        SCOPED_TRACE(callback);
        launch("/");
        heardBeforeTheStop = -1;
        act();
        ASSERT_TRUE(waitUntil([&] { return heardBeforeTheStop >= 0; }));
        EXPECT_TRUE(doesNotSee("Start playing"));
        EXPECT_EQ(messages.size(), heardBeforeTheStop);
    }
    launch("/");
    EXPECT_TRUE(sees("Start playing"));
}

TEST_F(ExampleHostTest, BackFromTheFirstScreenLeadsToTheAppAndBackAgain) {
    launch("/Sudoku");
    EXPECT_TRUE(sees("Web page"));
    systemBack();
    click("Open the games");
    EXPECT_TRUE(doesNotSee("Pellridge News"));
    EXPECT_EQ(received("device", "closeModule").size(), 1);
}

}  // namespace
}  // namespace test_support
