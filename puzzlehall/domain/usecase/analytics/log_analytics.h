#pragma once

#include "puzzlehall/domain/services/analytics_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// Logs an event, and refreshes the user properties beside it without delaying it.
class LogAnalyticsEvent : public SharedObject {
public:
    explicit LogAnalyticsEvent(
        QString name, ValueMap params = {},
        std::shared_ptr<AnalyticsService> analytics = locate<AnalyticsService>())
        : name_(std::move(name)), params_(std::move(params)), analytics_(std::move(analytics)) {}

    Future<void> execute() const;

private:
    QString name_;
    ValueMap params_;
    std::shared_ptr<AnalyticsService> analytics_;
};

/// Logs a screen view, {"screen_name": name}, with the site code, and refreshes the user
/// properties.
class LogAnalyticsScreenView : public SharedObject {
public:
    explicit LogAnalyticsScreenView(
        ValueMap params, std::shared_ptr<AnalyticsService> analytics = locate<AnalyticsService>())
        : params_(std::move(params)), analytics_(std::move(analytics)) {}

    Future<void> execute();

private:
    ValueMap params_;
    std::shared_ptr<AnalyticsService> analytics_;
};

class LogAnalyticsUserProperties : public SharedObject {
public:
    explicit LogAnalyticsUserProperties(
        std::shared_ptr<AnalyticsService> analytics = locate<AnalyticsService>())
        : analytics_(std::move(analytics)) {}

    Future<void> execute() const;

private:
    std::shared_ptr<AnalyticsService> analytics_;
};

/// Logs where the player was when they chose to create an account.
class LogAccountCreation {
public:
    explicit LogAccountCreation(QString ctaLocation, std::shared_ptr<AnalyticsService> analytics =
                                                         locate<AnalyticsService>())
        : ctaLocation_(std::move(ctaLocation)), analytics_(std::move(analytics)) {}

    Future<void> execute() const { return analytics_->logCreateAccount(ctaLocation_); }

private:
    QString ctaLocation_;
    std::shared_ptr<AnalyticsService> analytics_;
};

}  // namespace puzzlehall
