/*
 * Checks two parts of the developer settings: the timed run of subscription reports and the switch
 * between environments.
 */
#include "puzzlehall/presentation/settings/test_settings_screen.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using DeveloperSettings = PresentationTest;

TEST_F(DeveloperSettings, EachOpeningOnIosStartsARunThatOutlivesTheScreen) {
    environment.platform = TargetPlatform::Ios;
    waitUntilIdle(open("/settings/test"));
    clock->advance(100s);
    await(open<TestSettingsScreen>("/settings/test").switchAdjustEvents(false));
    navigator->clear();
    clock->advance(210s);
    // At the end the first run is 310 s old and the second 210 s, so only the older one has got as
    // far as 31.
    EXPECT_THAT(host.arguments("adjust", "reportSubscriptionDaysAnalyticsDebugOnly"),
                ElementsAre(Value(15), Value(15), Value(31)));
}

TEST_F(DeveloperSettings, AFailedEnvironmentSwitchLeavesTheSwitchAsItWas) {
    auto& screen = open<TestSettingsScreen>("/settings/test");
    // The value arrives after the screen opens. Waiting for true makes the last check show that
    // the failed switch kept it.
    ASSERT_TRUE(eventually([&] { return screen.property("useProd").toBool(); }));
    EXPECT_EQ(screen.shownAuthToken(), "Error: auth token not available");
    EXPECT_FALSE(screen.hasAuthToken());

    host.fail("account", "signOut");
    EXPECT_THROW(await(screen.switchEnvironment(false)), toolkit::PlatformError);
    EXPECT_TRUE(screen.property("useProd").toBool());
}

}  // namespace
}  // namespace puzzlehall
