#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// The content API keys. They come with the app's build; the module carries none of its own.
struct SecretConfigs {
    QString iosCapiApiKey;
    QString androidCapiApiKey;
};

class SecretsService {
public:
    virtual ~SecretsService() = default;

    virtual const SecretConfigs& configs() const = 0;
};

class LocalSecretsService final : public SecretsService {
public:
    /// Reads the secrets asset on the first call. When it is missing or malformed, all keys are
    /// empty.
    static Future<std::shared_ptr<LocalSecretsService>> getInstance();

    explicit LocalSecretsService(SecretConfigs configs) : configs_(std::move(configs)) {}

    const SecretConfigs& configs() const override { return configs_; }

private:
    SecretConfigs configs_;
};

}  // namespace puzzlehall
