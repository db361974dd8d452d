#include "puzzlehall/domain/services/config/remote_config_service.h"

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/data/repository/cdn_config_repository.h"
#include "puzzlehall/domain/services/single_instance.h"
#include "puzzlehall/platform.h"

namespace puzzlehall {
namespace {

/// None when the document is missing or malformed: one bad key discards all of it.
Future<std::optional<CdnRemoteConfig>> parsePublished(QString text) {
    try {
        co_return co_await CdnRemoteConfig::fromJson(text);
    } catch (const Error&) {
        co_return std::nullopt;
    }
}

Future<CdnRemoteConfig> loadConfig() {
    const RawConfigResponse texts = co_await locate<CdnConfigRepository>()->getConfig();
    if (const std::optional<CdnRemoteConfig> published = co_await parsePublished(texts.remote)) {
        co_return *published;
    }
    co_return co_await CdnRemoteConfig::fromJson(texts.packaged);
}

}  // namespace

std::optional<OnetrustConfigs> RemoteConfigService::onetrustConfig() const {
    const auto entry = config().onetrust.constFind(platformKey());
    return entry != config().onetrust.cend() ? std::optional(*entry) : std::nullopt;
}

Future<std::shared_ptr<CdnRemoteConfigService>> CdnRemoteConfigService::getInstance(
    bool reinitialize) {
    if (reinitialize || !singleInstance<CdnRemoteConfigService>()) {
        const auto service = make<CdnRemoteConfigService>(co_await loadConfig());
        singleInstance<CdnRemoteConfigService>() = service;
        co_await service->tellHost();
    }
    co_return singleInstance<CdnRemoteConfigService>();
}

Future<void> CdnRemoteConfigService::tellHost() {
    const QString platform = platformKey();
    if (adConfig().contains(platform)) {
        unawaited(hostChannel("config").send("setAdConfig", adConfig()[platform]));
    }
    if (adjustConfig().contains(platform)) {
        const bool embedded = co_await locate<AppInfo>()->isEmbedded();
        ValueMap& adjust = config_.model.adjust[platform];
        adjust.set("isEmbedded", embedded ? "true" : "false");
        unawaited(hostChannel("config").send("setAdjustConfig", adjust));
    }
}

bool FeatureFlag::featureEnabled() const {
    return locate<RemoteConfigService>()->featureFlags().value(featureKey_, false);
}

}  // namespace puzzlehall
