#include "puzzlehall/domain/services/firebase_analytics_service.h"

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/locator.h"
#include "toolkit/async/clock.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {

using toolkit::PushClient;

namespace {

constexpr auto kSubscriptionStatus = "subscription_status";
constexpr auto kAppLaunch = "app_launch";
constexpr auto kContentView = "content_view";
constexpr auto kAppLaunches = "app_launches";
constexpr auto kAppVersion = "app_version";
constexpr auto kUserStatus = "user_status";
constexpr auto kAdjustCampaign = "adjust_campaign";
constexpr auto kIsEmbedded = "is_embedded";
constexpr auto kStoreCampaign = "store_campaign";
constexpr auto kPartnerCampaign = "ferrow2022_crossword";

ValueMap withStoreCampaign(ValueMap map, bool hasPartnerCampaign) {
    if (hasPartnerCampaign) {
        map.set(kStoreCampaign, kPartnerCampaign);
    }
    return map;
}

Future<void> updateNamedUser(User user, bool hasPartnerCampaign) {
    if (!user.anonymousId) {
        co_return;
    }
    const auto push = locate<PushClient>();
    co_await push->setNamedUser(*user.anonymousId);
    co_await push->setNamedUserAttribute(kSubscriptionStatus,
                                         registrationStatusFor(user.registrationStatus));
    if (hasPartnerCampaign) {
        co_await push->setNamedUserAttribute(kStoreCampaign, kPartnerCampaign);
    }
}

}  // namespace

FirebaseAnalyticsService::FirebaseAnalyticsService(UserSource getUser)
    : getUser_(std::move(getUser)),
      analytics_(locate<toolkit::AnalyticsClient>()),
      appVersion_(locate<AppInfo>()->version()) {}

Future<void> FirebaseAnalyticsService::logEvent(const QString& name, const ValueMap& params) const {
    return analytics_->logEvent(name, params);
}

Future<void> FirebaseAnalyticsService::logScreenView(ValueMap params) const {
    const auto crosswords = locate<CrosswordRepository>();
    const bool partner = co_await crosswords->getCrosswordFerrow();
    co_await logEvent("screen_view_g", withStoreCampaign(params, partner));

    const User user = (co_await getUser_()).user;
    const qint64 launchCount = co_await crosswords->getLaunchCount();
    const QString campaign = co_await crosswords->getAdjustCampaignId();
    co_await updateNamedUser(user, partner);
    const ValueMap properties = co_await withPushProperties({}, user, launchCount, campaign);
    co_await locate<PushClient>()->addCustomEvent(kContentView, 0,
                                                  withStoreCampaign(properties, partner));
}

Future<void> FirebaseAnalyticsService::logAppOpen(User user, qint64 launchCount,
                                                  QString campaign) const {
    const QString version = co_await appVersion_;
    const bool partner = co_await locate<CrosswordRepository>()->getCrosswordFerrow();
    ValueMap params = withStoreCampaign({}, partner);
    params.set("version", version);
    co_await logEvent("app_open", params);

    co_await updateNamedUser(user, partner);
    const ValueMap properties =
        co_await withPushProperties(withStoreCampaign({}, partner), user, launchCount, campaign);
    co_await locate<PushClient>()->addCustomEvent(kAppLaunch, 0, properties);
}

Future<ValueMap> FirebaseAnalyticsService::withPushProperties(ValueMap properties, User user,
                                                              qint64 launchCount,
                                                              QString campaign) const {
    properties.set(kSubscriptionStatus, registrationStatusFor(user.registrationStatus));
    properties.set(kAppLaunches, launchCount);
    properties.set(kAppVersion, co_await appVersion_);
    properties.set(kAdjustCampaign, campaign);
    properties.set(kIsEmbedded, co_await locate<AppInfo>()->edition());
    co_return properties;
}

Future<void> FirebaseAnalyticsService::logCreateAccount(const QString& ctaLocation) const {
    return logEvent("registration_cta", {{"cta_location", ctaLocation}});
}

Future<void> FirebaseAnalyticsService::logUserStatus(const User& user) const {
    return analytics_->setUserProperty(kUserStatus, registrationStatusFor(user.registrationStatus));
}

Future<void> FirebaseAnalyticsService::logUserAnonymousId(const User& user) const {
    return analytics_->setUserProperty("user_anonymous_id", user.anonymousId);
}

Future<void> FirebaseAnalyticsService::logTimeZoneOffset() const {
    const int minutes = locate<toolkit::Clock>()->now().offsetFromUtc() / 60;
    return analytics_->setUserProperty("timezone_offset", QString::number(minutes / 60.0, 'f', 1));
}

std::shared_ptr<toolkit::NavigatorObserver> FirebaseAnalyticsService::getAnalyticsObserver() const {
    return make<toolkit::ScreenViewObserver>([analytics = analytics_](const QString& routeName) {
        unawaited(analytics->setCurrentScreen(routeName));
    });
}

}  // namespace puzzlehall
