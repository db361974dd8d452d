/*
 * Reads the API keys from a JSON asset and keeps the service that holds them in the locator, where
 * later calls find it.
 */
#include "puzzlehall/domain/services/secrets_service.h"

#include "puzzlehall/domain/services/single_instance.h"
#include "toolkit/io/asset_bundle.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

Future<SecretConfigs> loadSecrets() {
    const auto assets = locate<toolkit::AssetBundle>();
    try {
        const Value json = toolkit::parseJson(
            co_await assets->load("assets/crosswords/configurations/secrets.json"));
        co_return {.iosCapiApiKey = json["ios_capi_api_key"].textOr({}),
                   .androidCapiApiKey = json["android_capi_api_key"].textOr({})};
    } catch (const Error&) {
        // A failed load and a failed parse both end here. A single absent key does not: it alone
        // becomes empty and the other is kept.
        co_return {};
    }
}

}  // namespace

Future<std::shared_ptr<LocalSecretsService>> LocalSecretsService::getInstance() {
    if (!singleInstance<LocalSecretsService>()) {
        const SecretConfigs configs = co_await loadSecrets();
        // Empty keys are stored too, so a failed read is not repeated while this instance stays.
        singleInstance<LocalSecretsService>() = make<LocalSecretsService>(configs);
    }
    co_return singleInstance<LocalSecretsService>();
}

}  // namespace puzzlehall
