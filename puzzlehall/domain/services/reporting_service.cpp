/*
 * Passes messages and errors to the crash report client. The feature flag is asked on each call,
 * before the client is looked up; only fatalError() waits for the client.
 */
#include "puzzlehall/domain/services/reporting_service.h"

#include "puzzlehall/locator.h"
#include "toolkit/services/firebase.h"

namespace puzzlehall {

void FirebaseReportingService::log(const QString& message) const {
    if (featureEnabled()) {
        unawaited(locate<toolkit::CrashReportClient>()->log(message));
    }
}

Future<void> FirebaseReportingService::fatalError(QString error, QString stackTrace) const {
    if (featureEnabled()) {
        co_await locate<toolkit::CrashReportClient>()->recordError(error, stackTrace);
    }
}

}  // namespace puzzlehall
