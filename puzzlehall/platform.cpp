#include "puzzlehall/platform.h"

#include <QDir>

#include "puzzlehall/locator.h"
#include "toolkit/io/asset_bundle.h"
#include "toolkit/io/http.h"
#include "toolkit/io/preference_store.h"
#include "toolkit/services/device.h"
#include "toolkit/services/firebase.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {
namespace {

template <typename... Clients>
void registerClients(const std::shared_ptr<toolkit::Messenger>& messenger) {
    (locator().registerSingleton<Clients>(make<Clients>(messenger)), ...);
}

}  // namespace

void registerPlatform(Environment environment, const std::shared_ptr<toolkit::Messenger>& messenger,
                      std::shared_ptr<toolkit::Clock> clock,
                      std::shared_ptr<toolkit::HttpClient> http) {
    using namespace toolkit;

    QStringList assetFolders{":/"};
    if (!environment.assetsDirectory.isEmpty()) {
        assetFolders.prepend(environment.assetsDirectory);
    }
    const QString preferences = QDir(environment.documentsDirectory).filePath("preferences.json");

    locator().registerSingleton<Environment>(make<Environment>(std::move(environment)));
    locator().registerSingleton<Messenger>(messenger);
    locator().registerSingleton<Clock>(std::move(clock));
    locator().registerSingleton<HttpClient>(std::move(http));
    locator().registerSingleton<PreferenceStore>(make<PreferenceStore>(preferences));
    locator().registerSingleton<AssetBundle>(make<AssetBundle>(assetFolders));
    registerClients<FirebaseCoreClient, AnalyticsClient, CrashReportClient, RemoteValuesClient,
                    AttributionClient, PushClient, ConsentClient, AdsClient, DeviceClient>(
        messenger);
}

void releasePlatform() {
    // Unfinished work may keep the store alive, and the process may end before that does.
    if (locator().isRegistered<toolkit::PreferenceStore>()) {
        locate<toolkit::PreferenceStore>()->flush();
    }
    // A request under way keeps alive whatever awaits it, and once the zones have closed, its own
    // time limits can no longer end it: a server that never answered would keep it for good.
    if (locator().isRegistered<toolkit::HttpClient>()) {
        locate<toolkit::HttpClient>()->abortAll();
    }
    locator().reset();
}

const Settings& settings() {
    return locate<Environment>()->settings;
}

TargetPlatform targetPlatform() {
    return locate<Environment>()->platform;
}

bool isIos() {
    return targetPlatform() == TargetPlatform::Ios;
}

QString platformKey() {
    return isIos() ? "ios" : "android";
}

toolkit::MethodChannel hostChannel(const QString& name) {
    return {locate<toolkit::Messenger>(), "com.brenlow.puzzlehall/" + name};
}

}  // namespace puzzlehall
