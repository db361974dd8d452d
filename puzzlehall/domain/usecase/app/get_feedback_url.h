/*
 * Gives the feedback address from the configuration service chosen when the object is made,
 * reading it anew on each call.
 */
#pragma once

#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

class GetFeedbackUrl {
public:
    explicit GetFeedbackUrl(
        std::shared_ptr<RemoteConfigService> remoteConfig = locate<RemoteConfigService>())
        : remoteConfig_(std::move(remoteConfig)) {}

    QString execute() const { return remoteConfig_->config().feedbackUrl; }

private:
    std::shared_ptr<RemoteConfigService> remoteConfig_;
};

}  // namespace puzzlehall
