#pragma once

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/physics/rigid_body.h"

namespace lumenstage {

/// Gives the rigid body of its object a push.
class Launcher : public NCStageBehaviour {
public:
    static void describe(ComponentType<Launcher>& type);

    void Launch();

    /// Turns `LocalMultipliers` into the world. Without it only the absolute part counts.
    Handle<SceneObject> LaunchTransform;
    Vec3 LocalMultipliers{0};
    Vec3 AbsoluteWorldspaceAddition{0};
    float CurrentPowerScale = 0;
    bool activateGravityOnLaunch = false;
    /// Whether the push is an impulse rather than a change of velocity.
    bool divideByMass = false;
    /// A request that the next update takes up and clears.
    bool launchNextFrame = false;

private:
    void start() override;
    void update() override;

    Handle<RigidBody> rb_;
};

}  // namespace lumenstage
