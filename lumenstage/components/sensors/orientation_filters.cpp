/*
 * Turns accelerometer and gyroscope samples into an orientation, and guesses that orientation
 * slightly ahead. The filter adds up gyroscope turns and corrects their drift with the measured
 * tilt; the predictor takes the result together with the current rate.
 */
#include "lumenstage/components/sensors/orientation_filters.h"

#include <utility>

#include <glm/trigonometric.hpp>

#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/platform/log.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {
namespace {

const Vec3 kGravity{0, 0, -1};
/// 20 degrees a second.
constexpr float kSlowestPredictedRate = 0.34906584F;

// Converts because rotationAbout takes degrees.
Quat turn(float radians, Vec3 axis) {
    return rotationAbout(axis, glm::degrees(radians));
}

}  // namespace

Quat ComplementaryFilter::AccelToQuaternion(Vec3 accel) {
    // Conjugated so that the result leads from the device's axes to the filter's, where gravity is
    // kGravity.
    return glm::conjugate(rotationBetween(kGravity, accel));
}

Quat ComplementaryFilter::GyroToQuaternionDelta(Vec3 gyro, float dt) {
    return turn(glm::length(gyro) * dt, gyro);
}

Vec3 ComplementaryFilter::ApplyQuaternion(Quat q, Vec3 v) {
    return q * v;
}

// Reads the latest acceleration, so AddAccelerationSample must come first.
void ComplementaryFilter::AddGyroSample(Vec3 value, float time) {
    if (!std::exchange(isOrientationInitialized_, true)) {
        previousFilterQ_ = AccelToQuaternion(currentAccelSample_.value);
        // The first step spans the time since this sample, however late in the scene it came.
        previousGyroSample_ = {value, time};
        return;
    }
    const Quat turned =
        previousFilterQ_ * GyroToQuaternionDelta(value, time - previousGyroSample_.time);
    // Where the new estimate expects gravity in the device's axes; its difference from the
    // measured direction is the error in tilt.
    const Vec3 estimatedGravity = ApplyQuaternion(glm::conjugate(turned), kGravity);
    const Quat correction =
        glm::conjugate(rotationBetween(estimatedGravity, currentAccelSample_.value));
    // With a factor of 0.98, 2% of the correction is applied per sample.
    filterQ_ = interpolateRotation(turned, turned * correction, 1 - accelGyroFactor_);
    previousFilterQ_ = filterQ_;
    previousGyroSample_ = {value, time};
}

Quat PosePredictor::GetPrediction(Quat currentQ, Vec3 gyro, float time, Log& log) {
    log.info("(" + shortestText(currentQ.x) + ", " + shortestText(currentQ.y) + ", " +
             shortestText(currentQ.z) + ", " + shortestText(currentQ.w) + ")");

    // Stored before the early returns, so the next call has it even when this one predicts
    // nothing.
    const Quat previousQ = std::exchange(previousQ_, currentQ);
    if (previousTime_ == 0) {
        previousTime_ = time;
        return currentQ;
    }
    if (glm::length(gyro) < kSlowestPredictedRate) {
        return currentQ;
    }
    return previousQ * turn(predictionTime_, gyro);
}

}  // namespace lumenstage
