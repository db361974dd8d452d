#pragma once

#include "puzzlehall/domain/services/config/config_model.h"

namespace puzzlehall {

/// The module configuration as it was loaded. The environment switch registers a new one, so take
/// it from the locator when it is needed.
class RemoteConfigService : public SharedObject {
public:
    virtual const ConfigModel& config() const = 0;

    const QMap<QString, bool>& featureFlags() const { return config().featureFlags; }
    const PlatformSection& adConfig() const { return config().adConfiguration; }
    const PlatformSection& adjustConfig() const { return config().adjust; }

    /// The consent settings of this platform.
    std::optional<OnetrustConfigs> onetrustConfig() const;
};

class CdnRemoteConfigService final : public RemoteConfigService {
public:
    /// The current instance. The first call, and each with `reinitialize`, loads the configuration
    /// and hands its ad and attribution sections to the host.
    static Future<std::shared_ptr<CdnRemoteConfigService>> getInstance(bool reinitialize = false);

    explicit CdnRemoteConfigService(CdnRemoteConfig config) : config_(std::move(config)) {}

    const ConfigModel& config() const override { return config_.model; }

private:
    Future<void> tellHost();

    CdnRemoteConfig config_;
};

/// Part of a service that the configuration can switch off.
class FeatureFlag {
public:
    explicit FeatureFlag(QString featureKey) : featureKey_(std::move(featureKey)) {}

    /// Asks the configuration that is registered at this moment. A missing key means off.
    bool featureEnabled() const;

private:
    QString featureKey_;
};

}  // namespace puzzlehall
