/*
 * Reads the packaged configuration, then tries to download the published one, and returns both
 * texts without choosing between them.
 */
#include "puzzlehall/data/repository/cdn_config_repository.h"

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/data/network/cdn_config_api.h"
#include "puzzlehall/locator.h"
#include "toolkit/io/asset_bundle.h"

namespace puzzlehall {

Future<RawConfigResponse> CdnConfigRepository::getConfig() const {
    const bool embedded = co_await locate<AppInfo>()->isEmbedded();
    // Loaded before the download, so a missing asset fails without a network request.
    const QByteArray packaged = co_await locate<toolkit::AssetBundle>()->load(
        embedded ? paths_.embedded : paths_.standalone);
    const QString remote = co_await remoteText();
    co_return {.remote = remote, .packaged = QString::fromUtf8(packaged)};
}

Future<QString> CdnConfigRepository::remoteText() const {
    constexpr int kStatusOk = 200;
    try {
        const toolkit::HttpResponse response = co_await api_->fetch();
        // Any status but 200, even another 2xx, counts as not delivered.
        co_return response.status == kStatusOk ? QString::fromUtf8(response.body) : QString();
    } catch (const toolkit::TransportError&) {
        co_return {};
    }
}

}  // namespace puzzlehall
