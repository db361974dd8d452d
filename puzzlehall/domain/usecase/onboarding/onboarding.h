#pragma once

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/data/repository/user_repository.h"
#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// Whether the player last finished the tour in an app version older than the configuration asks
/// for. When either version is not a semantic version, the tour is not offered.
class NeedsOnboarding : public SharedObject {
public:
    explicit NeedsOnboarding(
        std::shared_ptr<UserRepository> users = locate<UserRepository>(),
        std::shared_ptr<RemoteConfigService> remoteConfig = locate<RemoteConfigService>())
        : users_(std::move(users)), remoteConfig_(std::move(remoteConfig)) {}

    Future<bool> execute() const;

private:
    std::shared_ptr<UserRepository> users_;
    std::shared_ptr<RemoteConfigService> remoteConfig_;
};

/// Notes that the player has finished the tour in this version of the app.
class MarkOnboardingCompleted : public SharedObject {
public:
    explicit MarkOnboardingCompleted(
        std::shared_ptr<UserRepository> users = locate<UserRepository>(),
        std::shared_ptr<AppInfo> app = locate<AppInfo>())
        : users_(std::move(users)), app_(std::move(app)) {}

    Future<void> execute() const;

private:
    std::shared_ptr<UserRepository> users_;
    std::shared_ptr<AppInfo> app_;
};

}  // namespace puzzlehall
