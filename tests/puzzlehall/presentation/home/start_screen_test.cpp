/*
 * Exercises the home screen through its loads, from the first opening with an optional deep link
 * to returns from the background, retries and account changes. The fixture treats the
 * didRenderStartScreen call to the host as the sign that a home screen has finished opening, and
 * scripts the host's account answers. Several tests depend on order: package, platform and host
 * answers are set before the screen or module that reads them. Others move the fake clock to check
 * texts that depend on local time.
 */
#include "puzzlehall/presentation/home/start_screen.h"

#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "tests/puzzlehall/support/presentation_test.h"
#include "tests/support/example_server.h"

namespace puzzlehall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const Value kMember = toolkit::parseJson(
    R"({"anonymousId": "ann", "userId": "1", "user": {"crosswordsJWT": "player.ann"}})");

class Home : public PresentationTest {
protected:
    Home() { host.answer("config", "getInTabbedMode", false); }

    /// Opens the home screen and waits until it has announced itself.
    StartScreen& openHome(const QString& route = "/") {
        // The host's record keeps the reports of homes opened earlier in the same test, so the
        // wait is for one more than before and not for the first.
        const qsizetype earlier = renderReports();
        StartScreen& home = open<StartScreen>(route);
        EXPECT_TRUE(eventually([&] { return renderReports() > earlier; }));
        settle();
        return home;
    }

    qsizetype renderReports() const { return host.methods("router").count("didRenderStartScreen"); }

    /// Makes the host's sign-in and registration succeed, and the host remember that.
    void acceptAccounts() {
        // A successful call also changes what getUser answers, so a reload after signing in finds
        // the member and not the anonymous player.
        for (const char* method : {"signIn", "createAccount"}) {
            host.respond("account", method, [this](const Value&) {
                host.answer("account", "getUser", kMember);
                return resolved(kMember);
            });
        }
    }
};

// The same package gets different results because the host's answer about tabs changes between the
// two openings.
TEST_F(Home, OnlyAnEmbeddedModuleWithoutTabsHasAWayBack) {
    setPackage("com.pellridge.news", "5.0.0");
    EXPECT_TRUE(openHome().showsBack());
    host.answer("config", "getInTabbedMode", true);
    EXPECT_FALSE(openHome().showsBack());
}

// Besides the hidden button, the empty record shows that the package alone decided: the question
// was never put to the host.
TEST_F(Home, AStandaloneAppIsNotAskedAboutTabs) {
    setPackage("com.pellridge.crossword", "5.0.0");
    EXPECT_FALSE(openHome().showsBack());
    EXPECT_THAT(host.arguments("config", "getInTabbedMode"), IsEmpty());
}

TEST_F(Home, TheFirstReturnAfterLeavingTheModuleLoadsEverythingAgain) {
    StartScreen& home = openHome();
    home.onBack();
    settle();
    waitUntilIdle(home);
    EXPECT_THAT(host.methods("device"), Contains("closeModule"));

    // Being busy right after the resume is what tells a full load from a quiet refresh, so the
    // flag must be read before waiting for idle.
    const auto returnIsAFullLoad = [&] {
        navigator->setAppLifecycleState(AppLifecycleState::Paused);
        navigator->setAppLifecycleState(AppLifecycleState::Resumed);
        const bool busy = home.viewModel()->isBusy();
        waitUntilIdle(home);
        return busy;
    };
    // The player signs in on the host while the module is closed; only a load that reads the
    // account again can notice it.
    signInOnHost();
    EXPECT_TRUE(returnIsAFullLoad());
    EXPECT_TRUE(home.viewModel()->user.isSignedIn());
    settle();
    waitUntilIdle(home);
    // The full load was owed once. The second return finds it already done and does not make the
    // screen busy.
    EXPECT_FALSE(returnIsAFullLoad());
}

TEST_F(Home, AFailedLoadHoldsBackTheReportAndTheDeepLinkUntilARetrySucceeds) {
    setPackage("com.pellridge.news", "5.0.0");
    // Failing this one question is enough to fail the whole load, and with it the announcement and
    // the sign-in asked for by the link.
    host.fail("config", "getInTabbedMode");
    StartScreen& home = open<StartScreen>("/?action=signin");
    waitUntilIdle(home);
    settle();
    EXPECT_TRUE(home.viewModel()->loadFailed);
    EXPECT_THAT(zone.takeErrors(), ElementsAre("refused"));
    EXPECT_EQ(renderReports(), 0);

    host.answer("config", "getInTabbedMode", false);
    // The second load shows that success is acted on once: there is still one report and one
    // sign-in after it.
    await(home.load());
    await(home.load());
    EXPECT_FALSE(home.viewModel()->loadFailed);
    EXPECT_EQ(renderReports(), 1);
    EXPECT_EQ(host.methods("account").count("signIn"), 1);
}

TEST_F(Home, TheAccountLinkRegistersAnAnonymousPlayerOnly) {
    acceptAccounts();
    StartScreen& home = openHome("/crossword?action=createaccount");
    ASSERT_TRUE(
        eventually([&] { return home.viewModel()->regStatus == RegistrationStatus::registered; }));
    // The player is registered by now, so the same link opens home without a second createAccount
    // call.
    openHome("/crossword?action=createaccount");
    EXPECT_EQ(host.methods("account").count("createAccount"), 1);
    EXPECT_THAT(analyticsEvents("registration_cta"),
                ElementsAre(Value(ValueMap{{"cta_location", "getting_started_screen"}})));
}

TEST_F(Home, OnlyTheFirstLoginNamesItsLocation) {
    acceptAccounts();
    StartScreenVM& viewModel = *openHome().viewModel();
    // Waits for the status and for idle together, because the status may change while the reload
    // it caused is still running.
    const auto becomes = [&](RegistrationStatus status) {
        settle();
        return eventually([&] { return viewModel.regStatus == status && !viewModel.isBusy(); });
    };
    for (int login = 0; login < 2; ++login) {
        await(viewModel.signIn());
        ASSERT_TRUE(becomes(RegistrationStatus::registered));
        // Signing in made the host remember the member. That has to be undone before signing out,
        // or the next read of the account would bring the player back.
        host.answer("account", "getUser", {});
        await(viewModel.signOut());
        ASSERT_TRUE(becomes(RegistrationStatus::anonymous));
    }
    // Both logins go through the same call on the same view model, so the emptied location of the
    // second comes from the first having used it up.
    EXPECT_THAT(analyticsEvents("login_success"),
                ElementsAre(Value(ValueMap{{"cta_location", "getting_started_screen"}}),
                            Value(ValueMap{{"cta_location", ""}})));
}

TEST_F(Home, FollowsTheSettingsButNotASaveOfTheSameValue) {
    StartScreenVM& viewModel = *openHome().viewModel();
    int notifications = 0;
    QObject::connect(&viewModel, &BaseViewModel::changed, [&] { ++notifications; });
    const auto crosswords = locate<CrosswordRepository>();

    // The timer is already off, so this save changes nothing and must not notify; otherwise each
    // redundant save would refresh the screen.
    await(ToggleShowTimer(false, crosswords).execute());
    settle();
    EXPECT_EQ(notifications, 0);

    // Showing the timer alone gives the custom mode. Hiding mistakes as well turns it into expert,
    // while the text still mentions the timer.
    await(ToggleShowTimer(true, crosswords).execute());
    ASSERT_TRUE(eventually([&] { return viewModel.gameplayMode == GameplayMode::custom; }));
    await(ToggleShowMistakes(false, crosswords).execute());
    settle();
    EXPECT_EQ(viewModel.gameplayMode, GameplayMode::expert);
    EXPECT_EQ(viewModel.gameModeText(), "Don't show mistakes, show timer");
}

TEST_F(Home, AReturnReplacesTheListOnlyWhenProgressHasChanged) {
    test_support::ExampleServer server(3);
    environment.settings.contentApi = server.address();
    host.answer("account", "getUser", kMember);
    writeConfigurationAsset("secrets.json", R"({"android_capi_api_key": "example-key"})");
    // The server's address, the player and the key file are all in place before the module starts
    // with a real network client.
    start(make<toolkit::NetworkHttpClient>(make<toolkit::SystemClock>()));
    StartScreenVM& viewModel = *openHome().viewModel();
    ASSERT_EQ(viewModel.recentPuzzles().size(), 2);

    // The changed title serves as a marker: it is not part of the comparison, so it survives as
    // long as the list is kept and disappears once the list is replaced.
    viewModel.latestCrosswords[1].gameSummary.title = "Not compared";
    await(viewModel.fetchDataIfNeeded());
    EXPECT_EQ(viewModel.latestCrosswords[1].gameSummary.title, "Not compared");

    // Time spent does count as progress. A local value of 5 now differs from the fetched one, so
    // the whole list is replaced and the marker on the other entry goes with it.
    viewModel.latestCrosswords[2].gameSummary.timeSpent = 5;
    await(viewModel.fetchDataIfNeeded());
    EXPECT_EQ(viewModel.latestCrosswords[1].gameSummary.title,
              server.puzzle("crossword", 1)["title"].toString());
}

TEST_F(Home, GreetingAndDayLabelGoByLocalTime) {
    start();
    const QTimeZone local(-5 * 3600);
    // With the zone five hours behind UTC, 11:59 local is 16:59 UTC. A greeting computed from UTC
    // would say afternoon where morning is expected.
    clock->setTimeZone(local);
    // Each hour is tried at its last minute, so the changes fall at 12:00 and 17:00. The space
    // before "Good afternoon" is part of the expected text.
    for (const auto& [hour, greeting] : {std::pair{11, "Good morning"},
                                         {12, " Good afternoon"},
                                         {16, " Good afternoon"},
                                         {17, "Good evening"}}) {
        clock->setNow({{2024, 3, 5}, {hour, 59}, local});
        EXPECT_EQ(StartScreenVM::greeting().section(',', 0, 0), greeting);
    }

    const HomePuzzle monday{{.gameSummary = {.date = {2024, 3, 4}}}};
    // Hours count from local midnight at the start of Monday 4 March. Hour 47 is Tuesday 23:00 and
    // still gives YESTERDAY; hour 48 is Wednesday 00:00 and gives the weekday. At -72 the puzzle
    // lies in the future and also gets YESTERDAY.
    for (const auto& [hours, label] :
         {std::pair{-72, "YESTERDAY"}, {47, "YESTERDAY"}, {48, "MONDAY"}}) {
        clock->setNow(QDateTime({2024, 3, 4}, {0, 0}, local).addSecs(hours * 3600));
        EXPECT_EQ(monday.dayLabel(), label) << hours;
    }
}

TEST_F(Home, TheHiddenDeveloperEntryNeedsATestBuildOnIos) {
    for (const auto& [platform, sandbox, expected] :
         {std::tuple{TargetPlatform::Android, true, false},
          {TargetPlatform::Ios, false, false},
          {TargetPlatform::Ios, true, true}}) {
        environment.platform = platform;
        host.answer("store", "isSandbox", sandbox);
        // The module is started anew for each row, after the platform and the store's answer have
        // been set.
        start();
        EXPECT_EQ(await(StartScreenVM::canDebug()), expected);
    }
}

}  // namespace
}  // namespace puzzlehall
