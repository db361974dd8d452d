#pragma once

#include <chrono>

#include "toolkit/host/messenger.h"

// Clients of the Firebase SDKs that the app links. Every call fails as `Messenger::invoke` does.

namespace toolkit {

class FirebaseCoreClient {
public:
    explicit FirebaseCoreClient(std::shared_ptr<Messenger> messenger);

    Future<void> initializeApp() const;

private:
    MethodChannel channel_;
};

class AnalyticsClient {
public:
    explicit AnalyticsClient(std::shared_ptr<Messenger> messenger);

    Future<void> logEvent(const QString& name, const ValueMap& parameters) const;
    /// No value clears the property.
    Future<void> setUserProperty(const QString& name, const std::optional<QString>& value) const;
    Future<void> setCurrentScreen(const QString& screenName) const;

private:
    MethodChannel channel_;
};

class CrashReportClient {
public:
    explicit CrashReportClient(std::shared_ptr<Messenger> messenger);

    Future<void> log(const QString& message) const;
    Future<void> recordError(const QString& error, const QString& stackTrace) const;

private:
    MethodChannel channel_;
};

/// The host answers both calls with the values then active, so they can be read without waiting.
class RemoteValuesClient : public SharedObject {
public:
    explicit RemoteValuesClient(std::shared_ptr<Messenger> messenger);

    Future<void> setConfigSettings(std::chrono::seconds fetchTimeout,
                                   std::chrono::seconds minimumFetchInterval);
    Future<void> fetchAndActivate();

    /// The keys of the active values, in the SDK's order.
    QStringList keys() const;
    /// The active value; empty when the key has none.
    QString getString(const QString& key) const;

private:
    MethodChannel channel_;
    ValueMap active_;
};

}  // namespace toolkit
