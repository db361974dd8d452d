/*
 * Sends events and screen views to the analytics service. Both first start a refresh of the user
 * properties without waiting for it, so an event may go out before the refresh has ended.
 */
#include "puzzlehall/domain/usecase/analytics/log_analytics.h"

#include "puzzlehall/domain/usecase/user/account.h"

namespace puzzlehall {

Future<void> LogAnalyticsEvent::execute() const {
    unawaited(make<LogAnalyticsUserProperties>()->execute());
    co_await analytics_->logEvent(name_, params_);
}

Future<void> LogAnalyticsScreenView::execute() {
    unawaited(make<LogAnalyticsUserProperties>()->execute());
    params_.set("site_code", "PLRG");
    co_await analytics_->logScreenView(params_);
}

Future<void> LogAnalyticsUserProperties::execute() const {
    const User user = (co_await make<GetUser>()->execute()).user;
    // The steps run one by one, and one that fails keeps the later ones from running.
    co_await analytics_->logTimeZoneOffset();
    co_await analytics_->logUserAnonymousId(user);
    co_await analytics_->logUserStatus(user);
}

}  // namespace puzzlehall
