/*
 * Answers a module's calls on the vendor SDK channels. Some get fixed replies, while push tags and
 * the consent choice are kept in QSettings, from which later calls read them back. The handlers
 * hold references to the settings and the dialogs, so both must outlive the handlers' registration
 * on the link.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

#include "examples/games-host/app/dialogs.h"
#include "examples/games-host/services/services.h"

namespace games_host {
namespace {

constexpr auto kTagsKey = "push/tags";
constexpr auto kConsentKey = "consent/targeting";
// Differs from the 0 that a refusal (allowed = false) is stored as, so a module can tell "not
// asked yet" from "no".
constexpr int kUndecided = -1;

void servePush(ModuleLink& link, QSettings& store) {
    link.accept("sdk/push", {"setNamedUser", "setNamedUserAttribute", "addCustomEvent"});
    link.answer("sdk/push", "setUserNotificationsEnabled", {true});
    link.answer("sdk/push", "getChannelId", {"example-channel"});
    link.on("sdk/push", "getTags", [&store](const QJsonValue&) {
        return QJsonArray::fromStringList(store.value(kTagsKey).toStringList());
    });
    for (const bool adds : {true, false}) {
        link.on("sdk/push", adds ? "addTags" : "removeTags",
                [&store, adds](const QJsonValue& list) {
                    const QStringList named = list.toVariant().toStringList();
                    QStringList tags = store.value(kTagsKey).toStringList();
                    // The named tags are taken out in both cases and put back when adding, so a
                    // tag already stored is not doubled. With a, b stored, adding b, c leaves a
                    // and then gives a, b, c; removing b, c gives a.
                    tags.removeIf([&](const QString& tag) { return named.contains(tag); });
                    store.setValue(kTagsKey, adds ? tags + named : tags);
                    return QJsonValue();
                });
    }
}

void serveConsent(ModuleLink& link, Dialogs& dialogs, QSettings& store) {
    link.accept("sdk/consent", {"start"});
    link.on("sdk/consent", "getConsentStatus",
            [&store](const QJsonValue&) { return store.value(kConsentKey, kUndecided).toInt(); });
    link.on("sdk/consent", "showPreferenceCenter", [&dialogs, &store](const QJsonValue&) {
        dialogs.open("ConsentDialog", {}, [&store](const QVariantMap& choice) {
            // An empty map carries no choice, so the earlier one, or the undecided state, stays.
            if (!choice.isEmpty()) {
                store.setValue(kConsentKey, choice["allowed"].toInt());
            }
            return QString();
        });
        return QJsonValue();
    });
}

}  // namespace

void serveVendors(ModuleLink& link, Dialogs& dialogs, QSettings& store) {
    link.accept("sdk/core", {"initializeApp"});
    link.accept("sdk/analytics", {"logEvent", "setUserProperty", "setCurrentScreen"});
    link.accept("sdk/crashReports", {"log", "recordError"});
    link.accept("sdk/attribution", {"start"});
    link.accept("sdk/ads", {"loadBanner", "disposeBanner"});
    link.answer("sdk/remoteConfig", "setConfigSettings", {QJsonObject()});
    link.answer("sdk/remoteConfig", "fetchAndActivate", {QJsonObject()});
    servePush(link, store);
    serveConsent(link, dialogs, store);
}

}  // namespace games_host
