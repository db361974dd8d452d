#pragma once

#include <QAccelerometer>
#include <QGyroscope>

#include "lumenstage/scene/platform/sensors.h"

namespace lumenstage {

/// The motion sensors through Qt Sensors. The accelerometer starts when it is first read.
class DeviceMotion final : public MotionSensors {
public:
    bool hasGyroscope() override { return gyroscope_.connectToBackend(); }
    void enableGyroscope() override { gyroscope_.start(); }
    glm::vec3 rotationRate() override;
    glm::vec3 acceleration() override;

private:
    QGyroscope gyroscope_;
    QAccelerometer accelerometer_;
    bool accelerometerStarted_ = false;
};

}  // namespace lumenstage
