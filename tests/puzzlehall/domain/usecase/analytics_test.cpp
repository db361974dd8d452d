/*
 * Starts the module against a recording host and compares the analytics and push calls that
 * arrive, both in content and in order. Analytics events are compared as maps, push calls as text.
 * Sign-in, package and stored preferences are set before start(), because start-up itself already
 * logs events. Later events are isolated by clearing host.calls just before them.
 */
#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/analytics/split_tests.h"
#include "tests/puzzlehall/support/started_module_test.h"
#include "toolkit/io/preference_store.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public StartedModuleTest {
protected:
    /// Each push call as its method and JSON, so that the order of the keys counts.
    QByteArrayList pushCalls() const {
        QByteArrayList calls;
        for (const auto& [channel, method, arguments] : host.calls) {
            if (channel == "sdk/push") {
                // The argument is written as JSON, so a setNamedUser call with the text ada
                // becomes setNamedUser "ada", quotes included.
                calls << method.toUtf8() + " " + toolkit::toJson(arguments);
            }
        }
        return calls;
    }

    // Clears the calls recorded so far, so that pushCalls() and analyticsEvents() afterwards see
    // this view alone and not the events of start-up.
    void viewHomeScreen() {
        host.calls.clear();
        await(make<LogAnalyticsScreenView>(ValueMap{{"screen_name", "start_screen"}})->execute());
    }
};

TEST_F(AnalyticsTest, APlayerWithoutAnIdGetsTheEventsButNoNamedUser) {
    start();
    EXPECT_THAT(analyticsEvents("app_open"), ElementsAre(ValueMap{{"version", "7.1.0"}}));

    viewHomeScreen();
    EXPECT_THAT(analyticsEvents("screen_view_g"),
                ElementsAre(ValueMap{{"screen_name", "start_screen"}, {"site_code", "PLRG"}}));
    // ElementsAre allows exactly one push call, so a setNamedUser call for a player who has not
    // signed in would fail here.
    EXPECT_THAT(
        pushCalls(),
        ElementsAre(R"(addCustomEvent {"name":"content_view","value":0,"properties":{)"
                    R"("subscription_status":"anonymous","app_launches":1,"app_version":"7.1.0",)"
                    R"("adjust_campaign":"unattributed","is_embedded":"embedded"}})"));
}

TEST_F(AnalyticsTest, ThePartnerCampaignGoesFirstAtAppOpenAndLastInAScreenView) {
    signInOnHost("ada");
    setPackage("com.pellridge.crossword", "7.1.0");
    startPlatform();
    // The store is reached after startPlatform() and written before start(), since app_open is
    // sent during start() and must already carry the campaign.
    await(locate<toolkit::PreferenceStore>()->set("Preferences.CROSSWORD_FERROW", true));
    start();

    // Matches exactly four push calls: the user, two attributes and then the event. Both events
    // below must be preceded by the same three calls, so they are sent again for the second one.
    const auto namedUserThen = [](const QByteArray& event) {
        return ElementsAre(
            R"(setNamedUser "ada")",
            R"(setNamedUserAttribute {"name":"subscription_status","value":"registered"})",
            R"(setNamedUserAttribute {"name":"store_campaign","value":"ferrow2022_crossword"})",
            event);
    };
    EXPECT_THAT(
        analyticsEvents("app_open"),
        ElementsAre(ValueMap{{"store_campaign", "ferrow2022_crossword"}, {"version", "7.1.0"}}));
    // app_launches is 0 here and 1 in the screen view below, because the event sent during
    // start-up does not count the launch in progress.
    EXPECT_THAT(pushCalls(),
                namedUserThen(
                    R"(addCustomEvent {"name":"app_launch","value":0,"properties":{)"
                    R"("store_campaign":"ferrow2022_crossword","subscription_status":"registered",)"
                    R"("app_launches":0,"app_version":"7.1.0","adjust_campaign":"unattributed",)"
                    R"("is_embedded":"standalone"}})"));

    viewHomeScreen();
    EXPECT_EQ(analyticsEvents("screen_view_g").value(0)["store_campaign"], "ferrow2022_crossword");
    EXPECT_THAT(pushCalls(),
                namedUserThen(
                    R"(addCustomEvent {"name":"content_view","value":0,"properties":{)"
                    R"("subscription_status":"registered","app_launches":1,"app_version":"7.1.0",)"
                    R"("adjust_campaign":"unattributed","is_embedded":"standalone",)"
                    R"("store_campaign":"ferrow2022_crossword"}})"));
}

TEST_F(AnalyticsTest, EachEventRefreshesTheUserPropertiesWithoutWaitingForThem) {
    signInOnHost("ada");
    start();
    // Offsets are minutes east of UTC and are reported in hours with one decimal: -570 / 60 gives
    // -9.5, and 345 / 60 = 5.75 is rounded to 5.8.
    const std::pair<int, QString> offsets[]{
        {0, "0.0"}, {-240, "-4.0"}, {-570, "-9.5"}, {345, "5.8"}};
    for (const auto& [minutes, text] : offsets) {
        // Lets calls still pending from start-up or the previous round arrive before the list is
        // cleared, or they would be counted in this round.
        settle();
        host.calls.clear();
        clock->setTimeZone(QTimeZone(minutes * 60));
        await(make<LogAnalyticsEvent>("start_playing")->execute());
        // The event does not wait for the user properties, so they need this extra turn before
        // they can be checked.
        settle();

        // logEvent being the first call shows that the event was not held back until the
        // properties were set.
        EXPECT_EQ(host.methods("sdk/analytics").value(0), "logEvent");
        EXPECT_THAT(host.arguments("sdk/analytics", "setUserProperty"),
                    ElementsAre(ValueMap{{"name", "timezone_offset"}, {"value", text}},
                                ValueMap{{"name", "user_anonymous_id"}, {"value", "ada"}},
                                ValueMap{{"name", "user_status"}, {"value", "registered"}}));
    }
}

// The first answer holds the values from before the fetch and the second the fetched ones. The
// event reports phone, while GetABVariant, run afterwards, gives tablet.
TEST_F(AnalyticsTest, SplitTestsAreReportedAsTheyWereBeforeTheFetch) {
    host.answer("sdk/remoteConfig", "setConfigSettings",
                ValueMap{{"abtest_layout_test", "phone"}, {"not_abtest_x", "1"}, {"abtest_a", ""}});
    host.answer("sdk/remoteConfig", "fetchAndActivate", ValueMap{{"abtest_layout_test", "tablet"}});
    start();
    settle();

    // Only keys that begin with abtest_ are listed, so not_abtest_x is left out. An empty value
    // keeps its entry, as abtest_a followed by a bare separator.
    EXPECT_THAT(analyticsEvents("splittesting"),
                ElementsAre(ValueMap{{"experiment", "abtest_layout_test|phone,abtest_a|"}}));
    EXPECT_EQ(make<GetABVariant>()->execute(), "tablet");
    // Without a token the use case completes with this text instead of throwing.
    EXPECT_EQ(await(make<GetAuthToken>()->execute()), "Error: auth token not available");
}

}  // namespace
}  // namespace puzzlehall
