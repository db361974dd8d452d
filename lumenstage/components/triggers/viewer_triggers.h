#pragma once

#include <limits>
#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// Completes one event when the viewer, or another target, comes near and one when it leaves.
class ProximityAction : public NCStageBehaviour {
public:
    static void describe(ComponentType<ProximityAction>& type);
    std::string GetComments() const override;

    NCEvent Event;
    /// The radii are in the object's own units, unless its scale is ignored.
    float activateDistance = 0;
    bool deactivate = true;
    float deactivateDistance = 0;
    NCEvent OnDeactivateAction;
    bool enableNonUniformScaling = false;
    bool ignoreHierarchyScaling = false;
    /// Without one, the camera is measured.
    Handle<SceneObject> explicitTarget;

private:
    void update() override;
    void refreshThresholds();
    float measureSquaredDistance();

    bool active_ = false;
    float sqrActiveDistance_ = 0;
    float sqrDeactiveDistance_ = 0;
    Handle<SceneObject> target_;
    float cachedActiveDistance_ = -std::numeric_limits<float>::infinity();
    float cachedDeactiveDistance_ = std::numeric_limits<float>::infinity();
    Handle<SceneObject> cachedExplicitTarget_;
    float cachedLossyScale_ = 0;
};

/// Completes one event when the viewer looks at the object and one when the viewer looks away.
class ConecastingAction : public Component {
public:
    static void describe(ComponentType<ConecastingAction>& type);

    NCEvent Event;
    /// The angles are in degrees from the middle of the view.
    float activateAngle = 0;
    /// Whether the look has to last for more than `timeNeeded` seconds.
    bool timedActivate = true;
    float timeNeeded = 0.5F;
    bool deactivate = true;
    float deactivateAngle = 0;
    NCEvent OnDeactivateAction;

private:
    void update() override;
    bool hasLookedLongEnough();

    bool active_ = false;
    Handle<SceneObject> cameraTransform_;
    float currentTime_ = 0;
};

}  // namespace lumenstage
