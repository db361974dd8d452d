/*
 * Registers handlers that stand in for the app and the device, mostly with fixed answers. Only the
 * clipboard handler here acts on the desktop, and the platform name affects nothing but the device
 * facts.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>

#include "examples/games-host/services/services.h"

namespace games_host {

void serveApp(ModuleLink& link) {
    link.accept("config", {"setAdConfig", "setAdjustConfig"});
    link.answer("config", "getInTabbedMode", {false});
    link.accept("router", {"didRenderStartScreen"});
    link.accept("analytics",
                {"archiveScreenView", "puzzleTutorialComplete", "requestTrackingPermission"});
    link.accept("adjust", {"reportSubscriptionDaysAnalyticsDebugOnly"});
    link.answer("store", "isSandbox", {true});
    link.answer("firebaseInstallations", "getAuthToken", {"example-installation"});
}

void serveDevice(ModuleLink& link, const QString& platform) {
    const QJsonObject package{
        {"packageName", "com.pellridge.news"}, {"version", "5.12.3"}, {"buildNumber", "402"}};
    const QJsonObject android{{"osName", "android"},
                              {"osVersion", "14"},
                              {"manufacturer", "Example"},
                              {"model", "Desktop"}};
    // The two maps differ in their keys as well: this one has "localizedModel" where the other has
    // "manufacturer" and "model".
    const QJsonObject ios{{"osName", "ios"}, {"osVersion", "17.4"}, {"localizedModel", "iPhone"}};

    link.answer("device", "getPackageInfo", {package});
    // Any platform name other than "ios" gets the Android facts.
    link.answer("device", "getDeviceInfo", {platform == "ios" ? ios : android});
    link.answer("device", "isReviewAvailable", {true});
    // main() registers an openUrl handler on this channel too, so consider both when changing
    // either.
    link.accept("device", {"share", "openUrl", "requestReview", "openStoreReview"});
    link.on("device", "setClipboard", [](const QJsonValue& text) {
        QGuiApplication::clipboard()->setText(text.toString());
        return QJsonValue();
    });
}

}  // namespace games_host
