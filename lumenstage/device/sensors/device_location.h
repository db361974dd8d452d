#pragma once

#include <functional>
#include <memory>

#include "lumenstage/scene/platform/sensors.h"

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace lumenstage {

/// The device's position through Qt Positioning, which is left alone until it is first asked for.
class DeviceLocation final : public LocationService {
public:
    using SourceFactory = std::function<std::unique_ptr<QGeoPositionInfoSource>()>;

    /// With the device's default source.
    DeviceLocation();
    explicit DeviceLocation(SourceFactory makeSource);
    ~DeviceLocation() override;

    bool isEnabledByUser() override;
    void start() override;
    void stop() override;
    LocationStatus status() const override { return status_; }
    LocationReading lastReading() const override { return reading_; }

private:
    /// Null on a device that cannot locate itself.
    QGeoPositionInfoSource* source();
    void take(const QGeoPositionInfo& fix);

    SourceFactory makeSource_;
    std::unique_ptr<QGeoPositionInfoSource> source_;
    LocationStatus status_ = LocationStatus::Stopped;
    LocationReading reading_;
};

}  // namespace lumenstage
