/*
 * Runs the whole start-up against a recording host and checks the order of its steps, which
 * failures stop it, what lives on after it and how a saved play reaches the server. A test may
 * call start() repeatedly: stored data such as the launch count and unsent plays carries over,
 * while the module is built anew. Most tests use a fake HTTP client; the last one talks to a
 * running example server.
 */
#include "puzzlehall/main/initialize_app.h"

#include "puzzlehall/data/local/box/box_store.h"
#include "puzzlehall/domain/usecase/app/get_launch_count.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/presentation/home/start_screen_vm.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "tests/puzzlehall/support/started_module_test.h"
#include "tests/support/example_server.h"

namespace puzzlehall {
namespace {

using test_support::ExampleServer;
using testing::ElementsAre;
using testing::SizeIs;

using StartUpTest = StartedModuleTest;

TEST_F(StartUpTest, ReachesTheHostInOrderWithOneRequest) {
    publishConfiguration(R"({"adConfiguration": {"android": {}}, "onetrust": {"android": {}},
                             "adjust": {"android": {"app_token": "t"}}})");
    start();

    QStringList calls;
    for (const auto& call : host.calls) {
        // Calls on these three channels are left out, so the order below says nothing about where
        // they fall between the other steps.
        if (call.channel != "sdk/analytics" && call.channel != "sdk/push" &&
            call.channel != "device") {
            calls << call.channel + " " + call.method;
        }
    }
    EXPECT_THAT(
        calls,
        ElementsAre("sdk/core initializeApp", "config setAdConfig", "config setAdjustConfig",
                    "sdk/attribution start", "sdk/consent start", "account getUser",
                    "sdk/remoteConfig setConfigSettings", "sdk/remoteConfig fetchAndActivate"));
    EXPECT_THAT(host.arguments("sdk/remoteConfig", "setConfigSettings"),
                ElementsAre(ValueMap{{"fetchTimeoutSeconds", 60},
                                     {"minimumFetchIntervalSeconds", 43'200}}));
    // The complete start-up makes a single HTTP request.
    EXPECT_THAT(http->requests, SizeIs(1));
}

// The count is kept across starts. In the second round the event reports the 1 earlier launch,
// while GetLaunchCount already gives 2.
TEST_F(StartUpTest, ReportsTheLaunchesBeforeThisOne) {
    for (const int earlier : {0, 1}) {
        start();
        EXPECT_EQ(host.arguments("sdk/push", "addCustomEvent")[0]["properties"]["app_launches"],
                  earlier);
        EXPECT_EQ(await(make<GetLaunchCount>()->execute()), earlier + 1);
    }
}

TEST_F(StartUpTest, FailsWithTheStepsItWaitsFor) {
    const std::pair<QString, QString> steps[]{{"sdk/core", "initializeApp"},
                                              {"sdk/remoteConfig", "setConfigSettings"}};
    for (const auto& [channel, method] : steps) {
        host.fail(channel, method);
        EXPECT_THROW(start(), toolkit::PlatformError);
        // Takes the failure back. Otherwise initializeApp would stop the second round too, and
        // setConfigSettings would never be reached.
        host.answer(channel, method, nullptr);
    }

    // An unfinished JSON object in the packaged configuration also ends start-up. It comes last
    // because nothing restores the file.
    writeConfigurationAsset("embedded/app_configuration.json", "{");
    EXPECT_THROW(start(), FormatError);
}

TEST_F(StartUpTest, GoesOnPastTheStepsItDoesNotWaitFor) {
    publishConfiguration(R"({"adConfiguration": {"android": {}}, "onetrust": {"android": {}},
                             "adjust": {"android": {"app_token": "t"}}})");
    host.fail("config", "setAdConfig");
    host.fail("sdk/attribution", "start");
    host.fail("sdk/remoteConfig", "fetchAndActivate");
    host.fail("sdk/consent", "start");  // The only one that is swallowed.
    start();
    // The steps run on after start() has returned, so their failures need this turn to reach the
    // zone.
    settle();

    // Four steps fail and three errors arrive, since the consent failure is swallowed. None of
    // them makes start() throw.
    EXPECT_THAT(zone.takeErrors(), SizeIs(3));
}

TEST_F(StartUpTest, ScreensGetFreshViewModelsAndShareTheRepositories) {
    start();
    const auto first = locate<PuzzleScreenVM>();
    const auto second = locate<PuzzleScreenVM>();
    // Each lookup builds a new view model, so two puzzle screens do not share state such as the
    // mode, whereas the repositories below are one object for all.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameplayMode, GameplayMode::casual);
    EXPECT_EQ(second->gameplayMode, GameplayMode::casual);
    EXPECT_NE(locate<StartScreenVM>(), locate<StartScreenVM>());
    EXPECT_EQ(locate<CrosswordRepository>(), locate<CrosswordRepository>());
    EXPECT_EQ(locate<UserRepository>(), locate<UserRepository>());
}

TEST_F(StartUpTest, StoppingFreesTheBoxesEvenWhileSomethingHoldsThem) {
    start();
    const auto rival = make<BoxStore>(environment.documentsDirectory);
    // The running module holds the box, and a second store on the same directory is refused.
    EXPECT_THROW(await(rival->open("userBox")), IoError);

    // This reference outlives the module that start() replaces. The boxes must therefore be closed
    // by the stopping itself; if they waited for the last reference to go, the new module would be
    // refused like the rival above.
    const auto leftOver = locate<CrosswordRepository>();
    EXPECT_NO_THROW(start());
}

TEST_F(StartUpTest, APlaySavedOfflineReachesTheServerAfterARestart) {
    ExampleServer server(3);
    // Settings, key and sign-in must be in place before start(), which already contacts the server
    // they belong to.
    environment.settings = Settings::fromJson(toolkit::parseJson(server.settingsJson()).asMap());
    writeConfigurationAsset(
        "secrets.json",
        toolkit::toJson(ValueMap{{"android_capi_api_key", ExampleServer::kApiKey}}));
    signInOnHost("ada", ExampleServer::tokenFor("ada"));
    const QString id = server.puzzle()["id"].toString();

    start(make<toolkit::NetworkHttpClient>(clock));
    // The server's configuration file was taken, not the packaged one, which has no token.
    EXPECT_EQ(host.arguments("sdk/attribution", "start").value(0)["appToken"], "example-android");
    const CrosswordResponse opened = await(make<GetCrosswordByID>(id)->execute());
    ASSERT_TRUE(opened.crossword && opened.state);

    // From here on the play can only be stored locally. The sync below still completes without
    // throwing while the server is away.
    server.stop();
    CrosswordState play = *opened.state;
    play.state = opened.crossword->solution;
    play.status = kStatusInProgress;
    play.timeSpent = 95;
    play.updateDate = "2024-03-05T12:00:00Z";
    await(make<SaveCrosswordState>(play, locate<CrosswordRepository>())->execute());
    await(make<SyncCrosswordStates>()->execute());
    // The module is gone before the server returns, so the play can only come from what was stored
    // on disk.
    stopPlatform();

    server.start();
    start(make<toolkit::NetworkHttpClient>(clock));
    // Starting does not push by itself: the server still has the play as it was created, with no
    // time spent.
    EXPECT_EQ(server.plays().at(0)["timeSpent"].toInt(), 0);
    await(make<SyncCrosswordStates>()->execute());

    const QJsonArray plays = server.plays();
    // The pushed play replaces the one created when the puzzle was opened, instead of adding a
    // second.
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays[0]["gameDataID"].toString(), id);
    EXPECT_EQ(plays[0]["userID"].toString(), "ada");
    EXPECT_EQ(plays[0]["timeSpent"].toInt(), 95);
    EXPECT_EQ(plays[0]["state"].toVariant().toStringList(), play.state);
}

}  // namespace
}  // namespace puzzlehall
