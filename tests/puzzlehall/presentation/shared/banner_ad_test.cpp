/*
 * Checks the unit path and targeting of banner ads, and when the host is told to dispose of a
 * banner. Banners are made directly, or by BannerAds::request() for a QObject that stands for the
 * view and whose end releases the banner. They are numbered from 1 in the order they load, so the
 * arguments of disposeBanner show which one went and when.
 */
#include "puzzlehall/presentation/shared/banner_ad.h"

#include "tests/puzzlehall/support/started_module_test.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;

using BannerAdTest = StartedModuleTest;

TEST_F(BannerAdTest, BuildsTheUnitPathFromThePlatformsSection) {
    // The path is built from network code, prefix and product. Without a section for the current
    // platform all three are empty; with a section, a missing code or prefix is written as null.
    // The tablet row does not use adUnitPrefix. Of two "normal" buckets the later one wins, hence
    // "B".
    const struct {
        QByteArray section;
        bool tablet;
        QString path;
    } cases[] = {
        {R"("ios": {})", false, "///"},
        {R"("android": {"adUnitPrefix": "p"})", true, "/null/null/"},
        {R"("android": {"prodNetworkCode": 7103, "adUnitPrefix": "p", "deviceBuckets": [
            {"bucket": "normal", "adUnitProduct": "A"}, {"bucket": "normal", "adUnitProduct": "B"},
            {"bucket": "large", "adUnitProduct": "C"}]})",
         false, "/7103/p/B"},
    };
    for (const auto& [section, tablet, path] : cases) {
        publishConfiguration(R"({"adConfiguration": {)" + section + "}}");
        start();
        EXPECT_EQ(make<BannerAd>(tablet)->getAdUnitId(), path);
    }
}

TEST_F(BannerAdTest, TargetsThePlayerAndMarksOnlyARefusedConsent) {
    environment.platform = TargetPlatform::Ios;
    signInOnHost("ann");
    start();
    // Consent 0 is the refusal and sets rdp to "1". With -1 the entry reads back as an empty
    // value.
    for (const int consent : {0, -1}) {
        host.answer("sdk/consent", "getConsentStatus", consent);
        await(make<BannerAd>(true)->load());
        const Value request = host.arguments("sdk/ads", "loadBanner").last();
        EXPECT_EQ(request["sizes"], toolkit::parseJson(R"([{"width":728,"height":90}])"));
        EXPECT_EQ(request["customTargeting"]["position"], Value("iPad_app-banner_bottom"));
        EXPECT_EQ(request["customTargeting"]["userguid"], Value("ann"));
        EXPECT_EQ(request["customTargeting"]["rdp"], consent == 0 ? Value("1") : Value());
    }
}

TEST_F(BannerAdTest, IsReleasedOnceWhetherItFailsOrItsViewGoesFirst) {
    start();
    // One pending promise answers both loads, so both banners are still loading when the view
    // goes.
    const Promise<Value> answer;
    host.respond("sdk/ads", "loadBanner", [&](const Value&) { return answer.future(); });
    const auto failing = make<BannerAd>(false);
    unawaited(failing->load());
    auto view = std::make_unique<QObject>();
    BannerAds::request(false, view.get());
    // Both requests must have reached the host before the view is destroyed.
    ASSERT_TRUE(eventually([&] { return host.methods("sdk/ads").size() == 2; }));
    EXPECT_TRUE(failing->exists());

    // The view's banner, number 2, is released first. The rejection then fails both loads, but
    // only number 1 is still to be released, so there are two disposals and not three.
    view.reset();
    answer.reject(toolkit::PlatformError("no fill", {}));
    settle();
    EXPECT_FALSE(failing->exists());
    EXPECT_THAT(host.arguments("sdk/ads", "disposeBanner"), ElementsAre(Value(2), Value(1)));
}

TEST_F(BannerAdTest, AViewThatOutlivesTheModuleStillReleasesItsBanner) {
    start();
    auto view = std::make_unique<QObject>();
    BannerAds::request(false, view.get());
    ASSERT_TRUE(eventually([&] { return host.methods("sdk/ads").size() == 1; }));

    // The platform stops while the view is alive, so the release has to work from the view's
    // destruction alone.
    stopPlatform();
    view.reset();
    EXPECT_THAT(host.arguments("sdk/ads", "disposeBanner"), ElementsAre(Value(1)));
}

}  // namespace
}  // namespace puzzlehall
