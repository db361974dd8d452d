/*
 * Carries out the switch of server, from signing out to registering the configuration service.
 */
#include "puzzlehall/domain/usecase/app/toggle_use_prod_environment.h"

#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "puzzlehall/domain/usecase/user/account.h"

namespace puzzlehall {

Future<void> ToggleUseProdEnvironment::execute() const {
    // Awaited first, so that when signing out fails none of the steps below has begun.
    co_await make<SignOut>()->execute();
    unawaited(crosswords_->saveUseProdEnvironment(useProd_));
    unawaited(crosswords_->clearData());
    const auto remoteConfig = co_await CdnRemoteConfigService::getInstance(/*reinitialize=*/true);
    locator().registerSingleton<RemoteConfigService>(remoteConfig);
}

}  // namespace puzzlehall
