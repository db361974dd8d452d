/*
 * Keeps one orientation estimate per scene in a shared FusionState. A waking component replaces
 * the filter and predictor and enables the sensors; lateUpdate then feeds samples in, and
 * GetOrientation reads the estimate out through the predictor.
 */
#include "lumenstage/components/sensors/sensor_fusion.h"

#include <memory>

#include "lumenstage/components/sensors/orientation_filters.h"
#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/platform/sensors.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr float kFactorWithGyroscope = 0.98F;
// Without a gyroscope, each sample moves the estimate half of the way to the measured tilt.
constexpr float kFactorWithoutGyroscope = 0.5F;

struct FusionState {
    ComplementaryFilter& filter() { return required(startedFilter, "a SensorFusion component"); }

    // Empty until a component wakes.
    std::unique_ptr<ComplementaryFilter> startedFilter;
    PosePredictor posePredictor{SensorFusion::PREDICTION_TIME};
    Vec3 gyroscope{0};
    float previousTime = 0;
    Quat resetQ = kNoRotation;
    Quat worldToScreenQ = kNoRotation;
};

}  // namespace

void SensorFusion::describe(ComponentType<SensorFusion>& type) {
    type.operation(
            "GetOrientation", +[](SensorFusion& self) { GetOrientation(self.scene()); })
        .operation(
            "Recenter", +[](SensorFusion& self) { Recenter(self.scene()); })
        .operation(
            "SetScreenTransform", +[](SensorFusion& self) { SetScreenTransform(self.scene()); });
}

Quat SensorFusion::GetOrientation(Scene& scene) {
    auto& state = scene.shared<FusionState>();
    // Turns the filter's down, -z, onto the world's down, -y.
    const Quat filterToWorldQ = rotationAbout(kRight, -90);
    const Quat prediction = state.posePredictor.GetPrediction(
        state.filter().GetOrientation(), state.gyroscope, state.previousTime, scene.log());
    // Applied from right to left: screen, device, heading, then world axes. Each call also updates
    // the predictor, so it is not a plain read.
    return filterToWorldQ * state.resetQ * prediction * state.worldToScreenQ;
}

void SensorFusion::Recenter(Scene& scene) {
    auto& state = scene.shared<FusionState>();
    const Quat orientation = state.filter().GetOrientation();
    // Keeps only the turn about the filter's vertical z axis, reversed, so the tilt is untouched.
    // A heading of (w 0.707, z 0.707) gives (0.707, -0.707), and the two cancel.
    state.resetQ = Quat(orientation.w, 0, 0, -orientation.z);
}

void SensorFusion::SetScreenTransform(Scene& scene) {
    scene.shared<FusionState>().worldToScreenQ = kNoRotation;
}

void SensorFusion::wake() {
    auto& state = scene().shared<FusionState>();
    MotionSensors& motion = platform().motion;
    const bool hasGyroscope = motion.hasGyroscope();
    state.startedFilter = std::make_unique<ComplementaryFilter>(
        hasGyroscope ? kFactorWithGyroscope : kFactorWithoutGyroscope);
    // Now, so that their readings come as soon as they can; the filter waits for the first.
    motion.enableAccelerometer();
    if (hasGyroscope) {
        motion.enableGyroscope();
    }
    state.posePredictor = PosePredictor(PREDICTION_TIME);
    SetScreenTransform(scene());
    // Needs the filter made above. A fresh one has w 1 and z 0, so this clears any earlier
    // heading.
    Recenter(scene());
}

void SensorFusion::lateUpdate() {
    auto& state = scene().shared<FusionState>();
    MotionSensors& motion = platform().motion;
    const auto time = static_cast<float>(clock().time());
    state.gyroscope = motion.rotationRate();
    // A component that an action switches on wakes and samples within one frame, before the
    // accelerometer has delivered: a zero would set the filter's tilt from nothing.
    if (motion.hasAcceleration()) {
        // The sign is turned because the filter compares samples with a vector that points down.
        // It goes in before the gyroscope sample, which uses it at once.
        state.filter().AddAccelerationSample(-motion.acceleration(), time);
        state.filter().AddGyroSample(state.gyroscope, time);
    }
    state.previousTime = time;
}

}  // namespace lumenstage
