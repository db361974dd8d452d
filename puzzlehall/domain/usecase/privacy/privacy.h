#pragma once

#include "puzzlehall/domain/services/privacy_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

class ShowPrivacyPreferences {
public:
    explicit ShowPrivacyPreferences(
        std::shared_ptr<PrivacyService> privacy = locate<PrivacyService>())
        : privacy_(std::move(privacy)) {}

    void execute() const { privacy_->showPrivacyPreferences(); }

private:
    std::shared_ptr<PrivacyService> privacy_;
};

/// Whether the player has refused targeted advertising. One who has not decided has not refused.
class IsAdvertisingRestricted : public SharedObject {
public:
    Future<bool> execute() const;

private:
    std::shared_ptr<PrivacyService> privacy_ = locate<PrivacyService>();
};

/// Has the host ask for permission to track, which only iOS knows.
class RequestTrackingPermission : public SharedObject {
public:
    Future<void> execute() const;
};

}  // namespace puzzlehall
