/*
 * Tests the example host app together with the module it embeds: accounts and cookies, the web
 * games, stopping and starting again, and calls from a wrong thread. Tests drive the screen
 * through clicks and keys, or reach past it to the host's link and the module's C functions.
 * Results are read from the requests that the server got, the messages that the host got and the
 * warnings that the module gave. Where a stop is tested, the app is then started again to show
 * that the stop was completed.
 */
#include <thread>

#include <unistd.h>

#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

class ExampleHostTest : public ScreenTest {
protected:
    /// The cookie header of the `ordinal`th request for the Sudoku page.
    QString cookieOfRequest(int ordinal) {
        // `ordinal` counts from 1 and the list from 0. If the wait fails, value() gives an empty
        // request instead of reading past the end, so the test fails without crashing.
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
    // The field already holds an address that works. End puts the cursor behind it, so the "x"
    // makes it an unknown one, and Backspace later restores it.
    press(Qt::Key_End);
    type("x");
    completeSignIn();
    EXPECT_TRUE(sees("There is no account with this address."));
    click("Email address");
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_TRUE(sees(containing("Ada")));
    // Signing in makes the page load a second time, now with the session in its cookie.
    EXPECT_EQ(cookieOfRequest(2), "kwy_lsid=session-ada");

    // Nothing in the options asks for a signed-in player, so the name can come only from what the
    // earlier run stored.
    launch("/Sudoku");
    EXPECT_TRUE(sees(containing("Ada")));
    EXPECT_EQ(server.requests("/sudoku").first().headers["user-agent"].toString(),
              "BrenlowNativeWebView/5.12.3");
}

TEST_F(ExampleHostTest, StartingSignedInReplacesThePlayerOfAnEarlierRun) {
    // This run leaves a signed-out state behind, which the option set below has to override.
    launch("/Sudoku");
    EXPECT_TRUE(sees("Sign in"));

    options.signedIn = true;
    launch("/Sudoku");
    EXPECT_TRUE(sees(containing("Ada")));
}

// Each script plays inside the page and goes to "/won" only if the page shows the expected result,
// which turns success into a request that the server can count. Sorting the cards by value puts
// partners next to each other, so clicking them in turn solves the pairs without a miss.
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
    // The count runs on over both games: the first must bring the requests for "/won" to 1, the
    // second to 2.
    int won = 0;
    for (const auto& [route, script] : games) {
        launch(route);
        runInPage(script);
        ++won;
        EXPECT_TRUE(waitUntil([&] { return server.requests("/won").size() == won; })) << route;
    }
}

TEST_F(ExampleHostTest, AStopInsideACallbackIsCarriedOutOnceTheCallbackIsOver) {
    // -1 means that the callback has not run yet; 0 would be a valid number of messages.
    qsizetype heardBeforeTheStop = -1;
    const auto stopHere = [&] {
        // Noted just before the stop, so that the comparison at the end shows whether the host
        // heard anything more from the module.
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
                 // Other events may pass through this handler too. Only the one that the tap
                 // causes may trigger the stop.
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
        // Cleared for each case, or the second would take the first one's number as proof that its
        // callback had run.
        heardBeforeTheStop = -1;
        act();
        ASSERT_TRUE(waitUntil([&] { return heardBeforeTheStop >= 0; }));
        EXPECT_TRUE(doesNotSee("Start playing"));
        EXPECT_EQ(messages.size(), heardBeforeTheStop);
    }
    launch("/");
    EXPECT_TRUE(sees("Start playing"));
}

TEST_F(ExampleHostTest, AStopInsideACallbackIsCarriedOutAlsoWhenTheAppQuitsInIt) {
    // The app's event loop ends, which would end every later test here too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so ending the event loop there leaves this one alone.
    // Its exit code carries the result back: 0 if a new host could start.
    EXPECT_EXIT(
        {
            launch("/");
            host().link().call("system", "back", {}, [&](const Answer&) {
                // The stop is asked for first and the loop ended in the same callback, so the stop
                // cannot count on a later turn of that loop.
                host().link().stop();
                QCoreApplication::quit();
            });
            QCoreApplication::exec();
            quit();
            // Another start is refused while a module runs. The process ends without unwinding,
            // which would leave a leak check nothing to go by.
            _exit(games_host::Host(options).start() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ExampleHostTest, EachFunctionCalledOnAnotherThreadSaysSoAndDoesNothing) {
    // Keeps one call of the module open, so that there is a real answer for the other thread to
    // attempt.
    holdAnswers("config", "getInTabbedMode");
    launch();
    waitForCall("config", "getInTabbedMode");
    puzzlehall_module* module = host().link().module();
    bool replied = false;
    // Drops the warnings of the launch, since the list checked below must hold those of the thread
    // alone.
    qmlWarnings.takeModuleWarnings();
    // Joined at once, so the locals captured by reference outlive the thread, and `replied` is
    // read only after it has ended.
    std::thread([&] {
        answerHeld("config", "getInTabbedMode", {false});
        puzzlehall_call(
            module, "com.brenlow.puzzlehall/system", "back", "null",
            [](void* context, puzzlehall_answer_kind, const char*) {
                *static_cast<bool*>(context) = true;
            },
            &replied);
        puzzlehall_stop(module);
        const puzzlehall_host nothing{};
        puzzlehall_main(&nothing, nullptr);
        puzzlehall_show_module(&nothing);
    }).join();

    const auto refused = [](const char* function) {
        return QString(function) +
               " was called on another thread than the one that started the module, and did "
               "nothing";
    };
    const auto refusedStart = [](const char* function) {
        return QString("puzzlehall cannot start: ") + function +
               " was called on another thread than the application's";
    };
    // Five calls must give exactly five warnings, in the order of the calls.
    EXPECT_THAT(qmlWarnings.takeModuleWarnings(),
                testing::ElementsAre(refused("puzzlehall_answer"), refused("puzzlehall_call"),
                                     refused("puzzlehall_stop"), refusedStart("puzzlehall_main"),
                                     refusedStart("puzzlehall_show_module")));
    // The module runs on, and still waits for its answer.
    EXPECT_EQ(callModule("system", "lifecycle", "resumed").kind, PUZZLEHALL_VALUE);
    EXPECT_FALSE(replied);
    EXPECT_EQ(count("TODAY’S PUZZLE"), 0);
}

TEST_F(ExampleHostTest, BackFromTheFirstScreenLeadsToTheAppAndBackAgain) {
    launch("/Sudoku");
    EXPECT_TRUE(sees("Web page"));
    systemBack();
    click("Open the games");
    EXPECT_TRUE(doesNotSee("Pellridge News"));
    // Exactly one: the step back closes the module once, and opening the games again must not add
    // another.
    EXPECT_EQ(received("device", "closeModule").size(), 1);
}

}  // namespace
}  // namespace test_support
