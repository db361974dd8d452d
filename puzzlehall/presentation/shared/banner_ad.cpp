/*
 * Loads a banner ad and holds it by its id until it is released. load gathers the targeting,
 * requests the banner, publishes adId_ for the view and then waits for the ad itself. A failed
 * load and dispose both end in releaseAd, which empties adId_. BannerAds::request creates the
 * model, ties it to a view and starts the load.
 */
#include "puzzlehall/presentation/shared/banner_ad.h"

#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/privacy/privacy.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/platform.h"
#include "toolkit/io/preference_store.h"
#include "toolkit/services/marketing.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

using toolkit::AdsClient;

/// A missing value reads "null": the ad server knows the units by these paths.
QString textOf(const Value& value) {
    // Text is returned as it is because JSON would put quotation marks around it; a number such as
    // 12 becomes "12".
    return value.isText() ? value.asText() : QString::fromUtf8(toolkit::toJson(value));
}

QString positionFor(bool tablet) {
    // An Android phone, for example, gives "android_phone_app-banner_bottom".
    const QString ios = tablet ? "iPad" : "iPhone";
    const QString android = tablet ? "android_tablet" : "android_phone";
    return (isIos() ? ios : android) + "_app-banner_bottom";
}

}  // namespace

// No id exists yet at this point, so the view receives a function that reads adId_ when called.
BannerAd::BannerAd(bool tablet)
    : tablet_(tablet),
      configuration_(locate<RemoteConfigService>()),
      ads_(locate<AdsClient>()),
      view_(AdsClient::kBannerViewType, [this] { return ValueMap{{"adId", adId_}}; }) {}

Future<void> BannerAd::load() {
    const ValueMap targeting = co_await customTargeting();
    // The model may be disposed while the targeting is gathered. A banner requested after that
    // would stay unreleased, since dispose has already run.
    if (isDisposed()) {
        co_return;
    }
    const AdsClient::Banner banner = ads_->loadBanner(getAdUnitId(), size(), targeting);
    adId_ = banner.adId;
    // Listeners learn the id before the ad has loaded; loaded_ follows with the second
    // notification.
    notifyListeners();
    try {
        co_await banner.loaded;
        loaded_ = true;
    } catch (const Error&) {
        releaseAd();
    }
    notifyListeners();
}

void BannerAd::dispose() {
    BaseViewModel::dispose();
    releaseAd();
}

void BannerAd::releaseAd() {
    // The exchange empties adId_ before the banner is disposed, so a dispose after a failed load
    // finds no id and does not release it twice.
    if (const std::optional<qint64> adId = std::exchange(adId_, std::nullopt)) {
        ads_->disposeBanner(*adId).ignoreFailure();
    }
}

QString BannerAd::getAdUnitId() const {
    const PlatformSection& sections = configuration_->adConfig();
    if (!sections.contains(platformKey())) {
        // This is the shape of the path below with all three parts empty.
        return "///";
    }
    const ValueMap section = sections[platformKey()];
    // Code 12, prefix "a" and product "b" give "/12/a/b". Passing the parts in one arg call keeps
    // a percent sign in one of them from being taken for a placeholder.
    return QString("/%1/%2/%3")
        .arg(textOf(section["prodNetworkCode"]),
             textOf(section[tablet_ ? "adUnitPrefixTablet" : "adUnitPrefix"]),
             adUnitProduct(section));
}

QString BannerAd::adUnitProduct(const ValueMap& section) const {
    const Value& buckets = section["deviceBuckets"];
    QString product;
    // Missing buckets count as an empty list. The loop does not stop at a match, so the last
    // matching entry wins, and without one the product is empty and the path ends in a slash.
    for (const Value& entry : buckets.isNull() ? ValueList() : buckets.asList()) {
        if (entry["bucket"] == Value(tablet_ ? "large" : "normal")) {
            product = entry["adUnitProduct"].textOr({});
        }
    }
    return product;
}

Future<ValueMap> BannerAd::customTargeting() const {
    const auto preferences = locate<toolkit::PreferenceStore>();
    // The store is loaded before clientId is read from it further down.
    co_await preferences->load();
    const User user = (co_await make<GetUser>()->execute()).user;
    const QString packageName = co_await GetAppPackageName().execute();
    const QString version = co_await GetAppVersion().execute();
    const bool restricted = co_await make<IsAdvertisingRestricted>()->execute();
    const Value clientId =
        preferences->get(isIos() ? "Preferences.analyticsId" : "Preferences.PERSONALIZATION_GUID");

    ValueMap targeting{{"position", positionFor(tablet_)},
                       {"pageType", "game-page"},
                       {"PackageName", packageName},
                       {"build", "crosswords-" + platformKey()},
                       {"ver", version},
                       {"devicetype", tablet_ ? "tablet" : "phone"},
                       {"MVPlacementKey", "light"},
                       {"clientId", clientId.textOr({})},
                       {"userguid", user.anonymousId.value_or(QString())},
                       {"cst_subsection", "NA"},
                       {"ssts_section", "NA"},
                       {"ssts_subsection", "NA"},
                       {"ssts_topic", "NA"},
                       {"ssts_subtopic", "NA"},
                       {"cst_topic", "NA"},
                       {"cst_section", "NA"},
                       {"ss", "non"},
                       {"latitude", "NA"},
                       {"longitude", "NA"},
                       {"idFlag", "true"},
                       {"categoryvalue", "NA"},
                       {"excl_cat", "NA"}};
    // The key is added only under a restriction; otherwise it is absent rather than set to another
    // value.
    if (restricted) {
        targeting.set("rdp", "1");
    }
    co_return targeting;
}

BannerAd* BannerAds::request(bool tablet, QObject* view) {
    const auto banner = make<BannerAd>(tablet);
    // The returned pointer owns nothing, so the banner is handed to provide together with the view
    // before the load starts.
    provide(banner, view);
    unawaited(banner->load());
    return banner.get();
}

}  // namespace puzzlehall
