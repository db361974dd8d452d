#include "puzzlehall/domain/services/adjust_service.h"

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "puzzlehall/domain/services/single_instance.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {
namespace {

void onAttributionChanged(const std::optional<QString>& campaign) {
    Log::I("[Adjust]: Attribution changed!", "AdjustService");
    if (campaign) {
        unawaited(locate<CrosswordRepository>()->setAdjustCampaignId(*campaign));
    }
}

}  // namespace

Future<std::shared_ptr<AdjustService>> AdjustService::getInstance() {
    if (!singleInstance<AdjustService>()) {
        const auto service = make<AdjustService>();
        singleInstance<AdjustService>() = service;
        co_await service->setupAdjust();
    }
    co_return singleInstance<AdjustService>();
}

Future<void> AdjustService::setupAdjust() const {
    const auto remoteConfig = co_await CdnRemoteConfigService::getInstance();
    if (const std::optional<QString> token = remoteConfig->config().adjustAppToken()) {
        unawaited(locate<toolkit::AttributionClient>()->start(
            {.appToken = *token,
             .environment = "production",
             .skAdNetworkHandling = true,
             .onAttributionChanged = onAttributionChanged}));
    }
}

}  // namespace puzzlehall
