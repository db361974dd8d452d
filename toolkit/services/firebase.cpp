/*
 * Wraps four SDK clients, each on a method channel of its own. Core, analytics and crash reports
 * only send; the remote values client also keeps the map that the host answers with, and its
 * getters read that map at once. Until the first answer there are no keys and each text is empty.
 */
#include "toolkit/services/firebase.h"

namespace toolkit {

FirebaseCoreClient::FirebaseCoreClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/core") {}

Future<void> FirebaseCoreClient::initializeApp() const {
    return channel_.send("initializeApp");
}

AnalyticsClient::AnalyticsClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/analytics") {}

Future<void> AnalyticsClient::logEvent(const QString& name, const ValueMap& parameters) const {
    return channel_.send("logEvent", ValueMap{{"name", name}, {"parameters", parameters}});
}

Future<void> AnalyticsClient::setUserProperty(const QString& name,
                                              const std::optional<QString>& value) const {
    return channel_.send("setUserProperty", ValueMap{{"name", name}, {"value", value}});
}

Future<void> AnalyticsClient::setCurrentScreen(const QString& screenName) const {
    return channel_.send("setCurrentScreen", screenName);
}

CrashReportClient::CrashReportClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/crashReports") {}

Future<void> CrashReportClient::log(const QString& message) const {
    return channel_.send("log", message);
}

Future<void> CrashReportClient::recordError(const QString& error, const QString& stackTrace) const {
    return channel_.send("recordError", ValueMap{{"error", error}, {"stackTrace", stackTrace}});
}

RemoteValuesClient::RemoteValuesClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/remoteConfig") {}

Future<void> RemoteValuesClient::setConfigSettings(std::chrono::seconds fetchTimeout,
                                                   std::chrono::seconds minimumFetchInterval) {
    // Both go over as whole seconds: a caller's `std::chrono::minutes(2)` arrives here as 120.
    const ValueMap settings{{"fetchTimeoutSeconds", fetchTimeout.count()},
                            {"minimumFetchIntervalSeconds", minimumFetchInterval.count()}};
    // Assigned only when the answer is in, so the old values stay readable meanwhile and remain if
    // the call fails.
    active_ = (co_await channel_.invoke("setConfigSettings", settings)).mapOrEmpty();
}

Future<void> RemoteValuesClient::fetchAndActivate() {
    // The whole map is replaced, so a key that the new answer lacks is gone rather than keeping
    // its old value.
    active_ = (co_await channel_.invoke("fetchAndActivate")).mapOrEmpty();
}

QStringList RemoteValuesClient::keys() const {
    QStringList keys;
    for (const auto& [key, value] : active_) {
        keys.append(key);
    }
    return keys;
}

QString RemoteValuesClient::getString(const QString& key) const {
    const Value& value = active_[key];
    // Other types are not converted: a value held as the integer 5 reads as empty, just like a
    // missing key.
    return value.isText() ? value.asText() : QString();
}

}  // namespace toolkit
