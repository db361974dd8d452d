/*
 * Checks small application use cases against different platforms, packages, host answers and
 * configurations. Platform, package and configuration are changed before another start(), whereas
 * a scripted host answer takes effect on the next call without a restart.
 */
#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/app/is_sandbox.h"
#include "puzzlehall/domain/usecase/onboarding/onboarding.h"
#include "puzzlehall/domain/usecase/privacy/privacy.h"
#include "tests/puzzlehall/support/started_module_test.h"

namespace puzzlehall {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using AppUseCasesTest = StartedModuleTest;

TEST_F(AppUseCasesTest, OnlyIosShowsTheBuildNumberAndAsksToTrack) {
    start();
    await(make<RequestTrackingPermission>()->execute());
    // Off iOS the request completes without reaching the host at all.
    EXPECT_THAT(host.methods("analytics"), IsEmpty());
    EXPECT_EQ(await(make<GetAppDisplayBuildNumber>()->execute()), "7.1.0");
    EXPECT_EQ(await(make<GetUserAgentAppName>()->execute()), "BrenlowNativeWebView/7.1.0");

    environment.platform = TargetPlatform::Ios;
    start();
    await(make<RequestTrackingPermission>()->execute());
    EXPECT_THAT(host.methods("analytics"), ElementsAre("requestTrackingPermission"));
    EXPECT_EQ(await(make<GetAppDisplayBuildNumber>()->execute()), "88");
}

TEST_F(AppUseCasesTest, OnlyAnEmbeddingHostIsAskedForTabbedMode) {
    start();
    // With no answer scripted the use case throws instead of assuming false.
    EXPECT_THROW(await(make<GetInTabbedMode>()->execute()), TypeError);
    host.answer("config", "getInTabbedMode", true);
    EXPECT_TRUE(await(make<GetInTabbedMode>()->execute()));

    setPackage("com.pellridge.crossword", "7.1.0");
    start();
    // The host was last told to answer true, so this false comes from the package name and not
    // from the host.
    EXPECT_FALSE(await(make<GetInTabbedMode>()->execute()));
}

TEST_F(AppUseCasesTest, OnlyAPlainYesMeansATestBuild) {
    start();
    // Only the boolean true counts. Null and the text "true" give false and do not throw.
    for (const Value& answer : ValueList{true, false, nullptr, "true"}) {
        host.answer("store", "isSandbox", answer);
        EXPECT_EQ(await(make<IsSandbox>()->execute()), answer == true);
    }
    // A host that does not implement the method also means no test build, and the failed call must
    // not escape.
    host.removeHandler("store", "isSandbox");
    EXPECT_FALSE(await(make<IsSandbox>()->execute()));
}

TEST_F(AppUseCasesTest, OnlyARefusalRestrictsAdvertising) {
    start();
    for (const int answer : {0, 1, -1}) {
        host.answer("sdk/consent", "getConsentStatus", answer);
        // Of the three answers only 0 restricts advertising; the negative one does not.
        EXPECT_EQ(await(make<IsAdvertisingRestricted>()->execute()), answer == 0);
    }
    EXPECT_THAT(host.arguments("sdk/consent", "getConsentStatus"), Each(Value("4")));
}

TEST_F(AppUseCasesTest, TheTourIsOfferedUntilItIsFinishedInTheRequiredVersion) {
    const auto needsOnboarding = [&](const QString& required) {
        publishConfiguration(toolkit::toJson(ValueMap{{"onboarding_required_version", required}}));
        start();
        return await(make<NeedsOnboarding>()->execute());
    };
    setPackage("com.pellridge.news", "5.9");
    // The installed 5.9 is already above the required 2.0.0, but the tour has never been finished,
    // so it is still offered.
    EXPECT_TRUE(needsOnboarding("2.0.0"));
    await(make<MarkOnboardingCompleted>()->execute());

    // The tour was finished in 5.9, which satisfies a required 5.9.0: the missing last part counts
    // as zero.
    EXPECT_FALSE(needsOnboarding("5.9.0"));
    // Parts are compared as numbers, so 5.10.0 is later than 5.9. A comparison as text would order
    // them the other way.
    EXPECT_TRUE(needsOnboarding("5.10.0"));
    EXPECT_FALSE(needsOnboarding("6.0"));
}

}  // namespace
}  // namespace puzzlehall
