/*
 * Translates between the module's consent types and the ids and numbers of the consent SDK. The
 * client is looked up on each call, and each status is asked of it anew.
 */
#include "puzzlehall/domain/services/privacy_service.h"

#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {

using toolkit::ConsentClient;

namespace {

constexpr auto kLogTag = "PrivacyServiceImpl";

QString categoryIdOf(PrivacyCategory category) {
    switch (category) {
        case PrivacyCategory::targeting:
            return "4";
    }
    // A new category needs its own case above, since reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

}  // namespace

Future<void> PrivacyServiceImpl::start() const {
    const std::optional<OnetrustConfigs> config = locate<RemoteConfigService>()->onetrustConfig();
    if (!config) {
        Log::I("Warning: OneTrust configuration missing", kLogTag);
        co_return;
    }
    try {
        co_await locate<ConsentClient>()->start(config->jsUrl, config->appId, config->language);
    } catch (const toolkit::PlatformError&) {
        // Only a PlatformError ends here; an error of another kind goes on to the caller.
        Log::E("Failed to start OneTrust SDK", kLogTag);
    }
}

Future<ConsentStatus> PrivacyServiceImpl::status(PrivacyCategory category) const {
    switch (co_await locate<ConsentClient>()->getConsentStatus(categoryIdOf(category))) {
        case 0:
            co_return ConsentStatus::denied;
        case 1:
            co_return ConsentStatus::allowed;
        // An answer other than 0 or 1 is never read as a decision of the player.
        default:
            co_return ConsentStatus::notDetermined;
    }
}

void PrivacyServiceImpl::showPrivacyPreferences() const {
    unawaited(locate<ConsentClient>()->showPreferenceCenter());
}

}  // namespace puzzlehall
