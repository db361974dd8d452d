#pragma once

#include "puzzlehall/domain/services/config/remote_config_service.h"

namespace puzzlehall {

/// Crash reporting. While it is switched off, messages and errors leave no trace.
class ReportingService : public SharedObject {
public:
    virtual void log(const QString& message) const = 0;

    /// Records an error that nothing in the module has caught.
    virtual Future<void> fatalError(QString error, QString stackTrace) const = 0;
};

class FirebaseReportingService final : public ReportingService, private FeatureFlag {
public:
    explicit FirebaseReportingService(QString featureKey) : FeatureFlag(std::move(featureKey)) {}

    void log(const QString& message) const override;
    Future<void> fatalError(QString error, QString stackTrace) const override;
};

}  // namespace puzzlehall
