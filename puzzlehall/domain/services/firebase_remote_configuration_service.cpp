/*
 * Reads the split-test variants from the remote values client and turns them into one analytics
 * event. Nothing is cached here, so two calls can differ once newly fetched values are active.
 */
#include "puzzlehall/domain/services/firebase_remote_configuration_service.h"

#include "puzzlehall/platform.h"

namespace puzzlehall {

QString FirebaseRemoteConfigurationService::string() const {
    return values_->getString("abtest_layout_test");
}

QString FirebaseRemoteConfigurationService::variantsAssigned() const {
    QStringList variants;
    for (const QString& key : values_->keys()) {
        if (key.startsWith("abtest_")) {
            variants.append(key + "|" + values_->getString(key));
        }
    }
    // The tests "abtest_a" with x and "abtest_b" with y give "abtest_a|x,abtest_b|y". Without
    // tests the text is empty, and report() still sends the event.
    return variants.join(",");
}

void FirebaseRemoteConfigurationService::refresh() const {
    unawaited(values_->fetchAndActivate());
    unawaited(report());
}

Future<void> FirebaseRemoteConfigurationService::report() const {
    return logEvent_("splittesting", {{"experiment", variantsAssigned()}});
}

Future<QString> FirebaseRemoteConfigurationService::getAuthToken() const {
    const Value token = co_await hostChannel("firebaseInstallations").invoke("getAuthToken");
    co_return token.textOr(kNoAuthToken);
}

}  // namespace puzzlehall
