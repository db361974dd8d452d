#pragma once

#include "puzzlehall/domain/entity/user.h"
#include "puzzlehall/prelude.h"
#include "toolkit/navigation/navigator_observer.h"

namespace puzzlehall {

/// Reports what players do. Names and keys are lower snake case, and values are texts or numbers.
class AnalyticsService : public SharedObject {
public:
    virtual Future<void> logEvent(const QString& name, const ValueMap& params) const = 0;

    /// These two are mirrored to the push platform, as custom events of the player's named user.
    virtual Future<void> logScreenView(ValueMap params) const = 0;
    virtual Future<void> logAppOpen(User user, qint64 launchCount, QString campaign) const = 0;

    virtual Future<void> logCreateAccount(const QString& ctaLocation) const = 0;

    /// These three each set one user property.
    virtual Future<void> logUserStatus(const User& user) const = 0;
    virtual Future<void> logUserAnonymousId(const User& user) const = 0;
    virtual Future<void> logTimeZoneOffset() const = 0;

    /// Reports a screen view, under the route's name, whenever a page becomes current.
    virtual std::shared_ptr<toolkit::NavigatorObserver> getAnalyticsObserver() const = 0;
};

/// "anonymous" or "registered".
inline QString registrationStatusFor(RegistrationStatus status) {
    return status == RegistrationStatus::registered ? "registered" : "anonymous";
}

}  // namespace puzzlehall
