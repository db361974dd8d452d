#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace lumenstage {

enum class LocationStatus : std::int32_t { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

/// Degrees and metres.
struct LocationReading {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    float verticalAccuracy = 0;
    double secondsSince1970 = 0;
};

class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool isEnabledByUser() = 0;
    /// The status is Initializing when this returns, unless the service is running already.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual LocationStatus status() const = 0;
    /// All zero before the first fix.
    virtual LocationReading lastReading() const = 0;
};

/// Both readings are in the device's axes, and zero where the device has no such sensor. A sensor
/// gives its first reading some time after it has been enabled, not within the call, so enable it
/// well before the first read.
class MotionSensors {
public:
    virtual ~MotionSensors() = default;

    virtual bool hasGyroscope() = 0;
    virtual void enableGyroscope() = 0;
    virtual void enableAccelerometer() = 0;
    /// Radians a second; zero until the gyroscope has given a reading.
    virtual glm::vec3 rotationRate() = 0;
    /// In units of g with gravity included: (0, 0, -1) for a device that lies on its back. Zero
    /// until the accelerometer has given a reading.
    virtual glm::vec3 acceleration() = 0;
    /// Whether the accelerometer has given a reading since it was enabled. A zero acceleration
    /// before then says nothing about the device's tilt.
    virtual bool hasAcceleration() = 0;
};

}  // namespace lumenstage
