#pragma once

#include "puzzlehall/domain/services/firebase_remote_configuration_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// The variant of the home screen's layout test. It can change while the module runs.
class GetABVariant {
public:
    explicit GetABVariant(std::shared_ptr<FirebaseRemoteConfigurationService> service =
                              locate<FirebaseRemoteConfigurationService>())
        : service_(std::move(service)) {}

    QString execute() const { return service_->string(); }

private:
    std::shared_ptr<FirebaseRemoteConfigurationService> service_;
};

class GetVariantsAssigned {
public:
    explicit GetVariantsAssigned(std::shared_ptr<FirebaseRemoteConfigurationService> service =
                                     locate<FirebaseRemoteConfigurationService>())
        : service_(std::move(service)) {}

    QString execute() const { return service_->variantsAssigned(); }

private:
    std::shared_ptr<FirebaseRemoteConfigurationService> service_;
};

/// The installation's auth token, with which a device is put into a split test by hand.
class GetAuthToken {
public:
    explicit GetAuthToken(std::shared_ptr<FirebaseRemoteConfigurationService> service =
                              locate<FirebaseRemoteConfigurationService>())
        : service_(std::move(service)) {}

    Future<QString> execute() const { return service_->getAuthToken(); }

private:
    std::shared_ptr<FirebaseRemoteConfigurationService> service_;
};

}  // namespace puzzlehall
