/*
 * Drives the settings, feedback, account and developer screens through the shared fixture, opening
 * a route and then working its controls by the text they show. Results are checked on screen, in
 * the stored preferences, in the calls that the module sends to its channels, or in the requests
 * that reach the test server. Recorded calls are cleared at each launch, so a call's ordinal
 * counts from the latest one.
 */
#include <QUrlQuery>

#include "examples/games-host/web/browser.h"
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

using namespace std::chrono_literals;

using SettingsScreens = ScreenTest;

// The tag carries the UTC hour without a leading zero, so 7 local time at UTC+2 gives
// "5:00_daily_reminder". Today's date is part of the sum because the offset can change with
// daylight saving.
QJsonArray dailyTagFor(int localHour) {
    const int hour = QDateTime(QDate::currentDate(), {localHour, 0}).toUTC().time().hour();
    return {QString("%1:00_daily_reminder").arg(hour)};
}

TEST_F(SettingsScreens, TheReminderSwitchAndHourReachThePushTag) {
    launch("/crossword/managenotifications");
    click("A new puzzle has been released");
    EXPECT_EQ(waitForCall("sdk/push", "addTags", 1), dailyTagFor(7));

    click("07 : 00");
    click("8");
    click("OK");
    EXPECT_EQ(waitForCall("sdk/push", "addTags", 2), dailyTagFor(8));
    // The chosen 8 is kept and only the half of the day changes, which makes the hour 20 and
    // causes a third call.
    click("PM");
    EXPECT_EQ(waitForCall("sdk/push", "addTags", 3), dailyTagFor(20));
    // Each change takes back the tag before it. The tag for 20 is still in force, so only two
    // removals are expected.
    EXPECT_EQ(received("sdk/push", "removeTags"),
              (QList<QJsonValue>{dailyTagFor(7), dailyTagFor(8)}));

    launch("/crossword/managenotifications");
    EXPECT_TRUE(sees("08 : 00"));
}

TEST_F(SettingsScreens, RefusedNotificationsAreExplainedAndChangeNothing) {
    setPreference("Preferences.PUZZLE_NOTIFICATION_ENABLED", true);
    answer("sdk/push", "setUserNotificationsEnabled", {false});
    launch("/crossword/managenotifications");
    click("A new puzzle has been released");
    ASSERT_TRUE(sees("System notifications disabled"));
    EXPECT_TRUE(doesNotSee("Reminder time"));
    click("OK");
    EXPECT_TRUE(sees("Reminder time"));
}

TEST_F(SettingsScreens, TheFeedbackFormIsSentWithTheAppsFacts) {
    options.platform = "ios";
    launch("/feedback");
    // Submitting before the module has asked for its script could send the form too early.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::any_of(messages,
                                   [](const Message& m) { return m.method == "runJavaScript"; });
    }));
    runInPage("document.forms[0].submit()");
    // The first request loads the page and the second is the submission, which is why the last one
    // is read below.
    ASSERT_TRUE(waitUntil([&] { return server.requests("/feedback").size() == 2; }));

    // Form encoding writes a blank as a plus, which QUrlQuery does not decode, so
    // "Pellridge+Crossword" needs this replacement before parsing.
    const QUrlQuery form(server.requests("/feedback").last().body.replace('+', ' '));
    EXPECT_EQ(form.queryItemValue("field91860078"), "Apple");
    EXPECT_EQ(form.queryItemValue("field91860065"), "5.12.3");
    EXPECT_EQ(form.queryItemValue("field91859892"), "Pellridge Crossword");
    EXPECT_EQ(form.queryItemValue("field91861450"), "settings");
}

TEST_F(SettingsScreens, TheAccountSiteCanBeBrowsedButNotLoggedOutOf) {
    options.signedIn = true;
    launch("/accountmanagement");
    ASSERT_TRUE(sees("Web page"));
    ASSERT_TRUE(waitUntil([&] { return !host().browser().isLoading(); }));
    games_host::WebPage& page = *host().browser().newestPage();
    page.mayNavigate(QUrl(server.address() + "/logout"));
    // This later navigation gives a request to wait for, so the empty logout list below is not
    // just read too soon.
    runInPage("document.getElementById('subscription').click()");
    ASSERT_TRUE(waitUntil([&] { return !server.requests("/subscription").isEmpty(); }));
    EXPECT_TRUE(server.requests("/logout").isEmpty());
}

TEST_F(SettingsScreens, TheKnobOfEachDeveloperSwitchEndsOnTheSideOfItsValue) {
    launch("/settings/test");
    for (const char* label : {"Use Prod", "Enable adjust events"}) {
        // Three taps cover both directions, whichever way the switch stood at first.
        for (int tap = 1; tap <= 3; ++tap) {
            EXPECT_TRUE(flipSwitch(label)) << "Tap " << tap;
        }
    }
}

TEST_F(SettingsScreens, DeveloperSettingsHideTheTokenAndLeadToTheirSubScreens) {
    launch("/settings/test");
    click("Copy auth token");
    EXPECT_EQ(waitForCall("device", "setClipboard"), "example-installation");
    EXPECT_EQ(count(containing("example-installation")), 0);

    click("7103");
    click("7070");
    EXPECT_TRUE(waitUntil([&] { return preference("Preferences.AD_SERVER_INSTANCE") == "7070"; }));

    click("Copy UA Channel ID");
    ASSERT_TRUE(sees("Channel Id copied to your clipboard"));
    // Sets off the four-second timer directly instead of waiting for it.
    fireTimers(4s);
    EXPECT_TRUE(doesNotSee("Channel Id copied to your clipboard"));

    answer("sdk/push", "getTags", {QJsonArray{"7:00_daily_reminder"}});
    click("Tags (Airship User Segments)");
    EXPECT_TRUE(sees("7:00_daily_reminder"));
    systemBack();

    click("Congrats Screen");
    click("Minutes");
    // The letter is not kept and the seconds are not padded, so "0x4" and "5" show as "04:5".
    type("0x4");
    click("Seconds");
    type("5");
    click("Show Congrats");
    EXPECT_TRUE(sees("04:5"));
    EXPECT_TRUE(sees("Rate the app"));
}

}  // namespace
}  // namespace test_support
