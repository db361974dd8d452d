/*
 * Passes calls for attribution, push, consent and ads to the host, with a method channel for each
 * client. Most calls hand back the future of a send, while a few await a reply and read a result
 * from it. Attribution also takes calls in the other direction. A banner is known by an id made
 * here, which the caller gets from the load and gives back to dispose of it.
 */
#include "toolkit/services/marketing.h"

namespace toolkit {

AttributionClient::AttributionClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/attribution") {}

Future<void> AttributionClient::start(const Configuration& configuration) const {
    // Installed before the start call goes out, so that an attribution reported during start-up
    // finds its handler. The lambda copies the callback, because the configuration is only a
    // reference and may be gone when the host calls.
    channel_.setHandler([onChanged = configuration.onAttributionChanged](const MethodCall& call) {
        if (call.method == "attributionChanged") {
            // The callback must be set, since calling an empty `std::function` throws.
            onChanged(call.arguments["campaign"].textOrNone());
        }
        return resolved(Value());
    });
    return channel_.send("start",
                         ValueMap{{"appToken", configuration.appToken},
                                  {"environment", configuration.environment},
                                  {"skAdNetworkHandling", configuration.skAdNetworkHandling}});
}

PushClient::PushClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/push") {}

Future<void> PushClient::setNamedUser(const QString& id) const {
    return channel_.send("setNamedUser", id);
}

Future<void> PushClient::setNamedUserAttribute(const QString& name, const QString& value) const {
    return channel_.send("setNamedUserAttribute", ValueMap{{"name", name}, {"value", value}});
}

Future<void> PushClient::addCustomEvent(const QString& name, int value,
                                        const ValueMap& properties) const {
    // The properties stay in a map of their own, so one called "name" or "value" cannot clash with
    // the event's.
    return channel_.send("addCustomEvent",
                         ValueMap{{"name", name}, {"value", value}, {"properties", properties}});
}

Future<QStringList> PushClient::getTags() const {
    co_return (co_await channel_.invoke("getTags")).textListOrEmpty();
}

Future<void> PushClient::addTags(const QStringList& tags) const {
    return channel_.send("addTags", tags);
}

Future<void> PushClient::removeTags(const QStringList& tags) const {
    return channel_.send("removeTags", tags);
}

Future<std::optional<bool>> PushClient::setUserNotificationsEnabled(bool enabled) const {
    const Value allowed = co_await channel_.invoke("setUserNotificationsEnabled", enabled);
    // Null gives none and false gives false, so a caller can tell an SDK that does not say from a
    // system that refuses.
    co_return allowed.isNull() ? std::nullopt : std::optional(allowed.asBool());
}

Future<std::optional<QString>> PushClient::getChannelId() const {
    co_return (co_await channel_.invoke("getChannelId")).textOrNone();
}

ConsentClient::ConsentClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/consent") {}

Future<void> ConsentClient::start(const QString& storageLocation, const QString& domainIdentifier,
                                  const QString& languageCode) const {
    return channel_.send("start", ValueMap{{"storageLocation", storageLocation},
                                           {"domainIdentifier", domainIdentifier},
                                           {"languageCode", languageCode}});
}

// The id is taken by value, so the coroutine keeps its own copy across the wait. An answer without
// an integer gives -1.
Future<qint64> ConsentClient::getConsentStatus(QString categoryId) const {
    co_return (co_await channel_.invoke("getConsentStatus", categoryId)).integerOr(-1);
}

Future<void> ConsentClient::showPreferenceCenter() const {
    return channel_.send("showPreferenceCenter");
}

AdsClient::AdsClient(std::shared_ptr<Messenger> messenger)
    : channel_(std::move(messenger), "com.brenlow.puzzlehall/sdk/ads") {}

AdsClient::Banner AdsClient::loadBanner(const QString& adUnitId, QSize size,
                                        const ValueMap& customTargeting) {
    // Counted up before use, so the ids run 1, 2, 3 and no two banners of this client share one.
    // The id is returned without waiting for the load, so even a banner that fails to load can be
    // disposed of.
    const qint64 adId = ++lastAdId_;
    // The host gets a list of sizes, here with a single one: 320 by 50 becomes [{"width": 320,
    // "height": 50}].
    const ValueList sizes{ValueMap{{"width", size.width()}, {"height", size.height()}}};
    return {adId, channel_.send("loadBanner", ValueMap{{"adId", adId},
                                                       {"adUnitId", adUnitId},
                                                       {"sizes", sizes},
                                                       {"customTargeting", customTargeting}})};
}

Future<void> AdsClient::disposeBanner(qint64 adId) const {
    return channel_.send("disposeBanner", adId);
}

}  // namespace toolkit
