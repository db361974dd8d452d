#pragma once

#include "lumenstage/scene/math/vectors.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Estimates the device's orientation from its accelerometer and gyroscope, without AR tracking.
/// All the components of a scene feed one estimate, which each starts afresh when it wakes.
class SensorFusion : public Component {
public:
    static constexpr float PREDICTION_TIME = 0.04F;

    static void describe(ComponentType<SensorFusion>& type);

    /// In the world's axes. This and Recenter throw MissingObjectError until a component has woken.
    static Quat GetOrientation(Scene& scene);
    /// Measures later orientations from the heading that the device has now.
    static void Recenter(Scene& scene);
    /// The window is never turned, so this sets the screen's rotation to none.
    static void SetScreenTransform(Scene& scene);

private:
    void wake() override;
    void lateUpdate() override;
};

}  // namespace lumenstage
