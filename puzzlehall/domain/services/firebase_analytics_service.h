#pragma once

#include <functional>

#include "puzzlehall/domain/entity/responses.h"
#include "puzzlehall/domain/services/analytics_service.h"
#include "toolkit/services/firebase.h"

namespace puzzlehall {

class FirebaseAnalyticsService final : public AnalyticsService {
public:
    /// Runs `GetUser`, which lies in the layer above the services.
    using UserSource = std::function<Future<UserResponse>()>;

    explicit FirebaseAnalyticsService(UserSource getUser);

    Future<void> logEvent(const QString& name, const ValueMap& params) const override;
    Future<void> logScreenView(ValueMap params) const override;
    Future<void> logAppOpen(User user, qint64 launchCount, QString campaign) const override;
    Future<void> logCreateAccount(const QString& ctaLocation) const override;
    Future<void> logUserStatus(const User& user) const override;
    Future<void> logUserAnonymousId(const User& user) const override;
    Future<void> logTimeZoneOffset() const override;
    std::shared_ptr<toolkit::NavigatorObserver> getAnalyticsObserver() const override;

private:
    /// Adds what both push events say about the player and the app to `properties`.
    Future<ValueMap> withPushProperties(ValueMap properties, User user, qint64 launchCount,
                                        QString campaign) const;

    UserSource getUser_;
    std::shared_ptr<toolkit::AnalyticsClient> analytics_;
    Future<QString> appVersion_;
};

}  // namespace puzzlehall
