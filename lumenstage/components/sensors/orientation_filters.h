#pragma once

#include "lumenstage/scene/math/vectors.h"

// Angles are radians, times seconds, and vectors are in the device's axes.
namespace lumenstage {

class Log;

/// Integrates the rotation rate, and pulls the result toward the tilt that gravity shows.
class ComplementaryFilter {
public:
    /// `accelGyroFactor` is the share of each estimate that is left to the gyroscope.
    explicit ComplementaryFilter(float accelGyroFactor) : accelGyroFactor_(accelGyroFactor) {}

    static Quat AccelToQuaternion(Vec3 accel);
    static Quat GyroToQuaternionDelta(Vec3 gyro, float dt);
    static Vec3 ApplyQuaternion(Quat q, Vec3 v);

    void AddAccelerationSample(Vec3 value, float time) { currentAccelSample_ = {value, time}; }
    /// The first sample only takes the tilt from the acceleration; the estimate moves from the
    /// second on.
    void AddGyroSample(Vec3 value, float time);
    Quat GetOrientation() const { return filterQ_; }

private:
    struct SensorSample {
        Vec3 value{0};
        float time = 0;
    };

    float accelGyroFactor_;
    SensorSample currentAccelSample_;
    SensorSample previousGyroSample_;
    /// Starts as a quarter turn about x that is not normalised.
    Quat filterQ_{1, 1, 0, 0};
    Quat previousFilterQ_ = kNoRotation;
    bool isOrientationInitialized_ = false;
};

/// Turns an estimate slightly ahead while the device turns fast.
class PosePredictor {
public:
    explicit PosePredictor(float predictionTime) : predictionTime_(predictionTime) {}

    /// Writes `currentQ` to the log. The turn is applied to the previous call's orientation, and
    /// its angle is the prediction time whatever the rate: authored content may be tuned to both.
    Quat GetPrediction(Quat currentQ, Vec3 gyro, float time, Log& log);

private:
    float predictionTime_;
    Quat previousQ_ = kNoRotation;
    /// The time of the first call; 0 before it.
    float previousTime_ = 0;
};

}  // namespace lumenstage
