#pragma once

#include <QAccelerometer>
#include <QGyroscope>

#include "lumenstage/scene/platform/sensors.h"

namespace lumenstage {

/// The motion sensors through Qt Sensors, whose readings arrive through the event loop.
class DeviceMotion final : public MotionSensors {
public:
    DeviceMotion();

    bool hasGyroscope() override { return gyroscope_.connectToBackend(); }
    void enableGyroscope() override { gyroscope_.start(); }
    void enableAccelerometer() override { accelerometer_.start(); }
    glm::vec3 rotationRate() override;
    glm::vec3 acceleration() override;
    bool hasAcceleration() override { return accelerometerHasRead_; }

private:
    QGyroscope gyroscope_;
    QAccelerometer accelerometer_;
    /// Qt gives a reading of zeros until the first one arrives.
    bool accelerometerHasRead_ = false;
};

}  // namespace lumenstage
