#include "lumenstage/device/sensors/device_motion.h"

#include <glm/trigonometric.hpp>

namespace lumenstage {
namespace {

constexpr float kStandardGravity = 9.80665F;

template <typename Reading>
glm::vec3 vectorOf(const Reading* reading) {
    return reading ? glm::vec3(reading->x(), reading->y(), reading->z()) : glm::vec3(0);
}

}  // namespace

DeviceMotion::DeviceMotion() {
    QObject::connect(&accelerometer_, &QSensor::readingChanged,
                     [this] { accelerometerHasRead_ = true; });
}

glm::vec3 DeviceMotion::rotationRate() {
    return glm::radians(vectorOf(gyroscope_.reading()));
}

glm::vec3 DeviceMotion::acceleration() {
    // Qt reports the force that holds the device up, which points against gravity.
    return vectorOf(accelerometer_.reading()) / -kStandardGravity;
}

}  // namespace lumenstage
