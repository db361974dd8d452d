/*
 * Wraps a Qt position source that is made on first need, and keeps the latest fix for callers to
 * poll. start() moves the status to Initializing, a valid fix to Running, an error to Failed and
 * stop() to Stopped. While stopped, late signals from the source change nothing.
 */
#include "lumenstage/device/sensors/device_location.h"

#include <cmath>
#include <utility>

#include <QGeoPositionInfoSource>

namespace lumenstage {
namespace {

/// Qt gives NaN for what a fix does not say.
float orZero(double value) {
    return std::isfinite(value) ? static_cast<float>(value) : 0;
}

}  // namespace

DeviceLocation::DeviceLocation()
    : DeviceLocation([] {
          return std::unique_ptr<QGeoPositionInfoSource>(
              QGeoPositionInfoSource::createDefaultSource(nullptr));
      }) {}

DeviceLocation::DeviceLocation(SourceFactory makeSource) : makeSource_(std::move(makeSource)) {}

// Defined here, where the source's type is complete, as its unique_ptr requires.
DeviceLocation::~DeviceLocation() = default;

bool DeviceLocation::isEnabledByUser() {
    // Asking this creates the source if there is none yet. A source without any positioning method
    // counts as disabled.
    return source() && source_->supportedPositioningMethods();
}

void DeviceLocation::start() {
    if (!source()) {
        status_ = LocationStatus::Failed;
    } else if (status_ != LocationStatus::Running) {
        // Set before the updates start, so that an error or fix reported during the call is not
        // overwritten.
        status_ = LocationStatus::Initializing;
        source_->startUpdates();
    }
}

void DeviceLocation::stop() {
    status_ = LocationStatus::Stopped;
    // Looks at the member directly, so that stopping does not create a source.
    if (source_) {
        source_->stopUpdates();
    }
}

QGeoPositionInfoSource* DeviceLocation::source() {
    using Source = QGeoPositionInfoSource;
    if (source_) {
        return source_.get();
    }
    // A factory that returned null is asked again on the next call.
    source_ = makeSource_();
    if (source_) {
        QObject::connect(source_.get(), &Source::positionUpdated,
                         [this](const QGeoPositionInfo& fix) { take(fix); });
        QObject::connect(source_.get(), &Source::errorOccurred, [this](Source::Error error) {
            // A timeout only means that no fix came in time, so the status stays and a later fix
            // still counts.
            if (status_ != LocationStatus::Stopped && error != Source::UpdateTimeoutError) {
                status_ = LocationStatus::Failed;
            }
        });
    }
    return source_.get();
}

void DeviceLocation::take(const QGeoPositionInfo& fix) {
    if (status_ == LocationStatus::Stopped || !fix.isValid()) {
        return;
    }
    // A fix that arrives after a failure brings the status back to Running.
    status_ = LocationStatus::Running;
    reading_ = {
        .latitude = orZero(fix.coordinate().latitude()),
        .longitude = orZero(fix.coordinate().longitude()),
        .altitude = orZero(fix.coordinate().altitude()),
        .horizontalAccuracy = orZero(fix.attribute(QGeoPositionInfo::HorizontalAccuracy)),
        .verticalAccuracy = orZero(fix.attribute(QGeoPositionInfo::VerticalAccuracy)),
        .secondsSince1970 = fix.timestamp().toMSecsSinceEpoch() / 1000.0,
    };
}

}  // namespace lumenstage
