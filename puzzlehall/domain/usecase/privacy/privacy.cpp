/*
 * Reads advertising consent from the privacy service, and sends the tracking request over the
 * host's analytics channel, doing nothing on platforms other than iOS.
 */
#include "puzzlehall/domain/usecase/privacy/privacy.h"

#include "puzzlehall/platform.h"

namespace puzzlehall {

Future<bool> IsAdvertisingRestricted::execute() const {
    co_return co_await privacy_->status(PrivacyCategory::targeting) == ConsentStatus::denied;
}

Future<void> RequestTrackingPermission::execute() const {
    if (isIos()) {
        co_await hostChannel("analytics").send("requestTrackingPermission");
    }
}

}  // namespace puzzlehall
