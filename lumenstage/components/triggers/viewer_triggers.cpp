/*
 * Turns distance and viewing angle into pairs of events. Each component keeps a flag that decides
 * which threshold update() tests: the activating one while it is off, the deactivating one while
 * it is on. A deactivating threshold above the activating one leaves a band between them where
 * nothing changes, which keeps a target at the edge from toggling the state. ProximityAction works
 * with squared distances; ConecastingAction can also require the look to last.
 */
#include "lumenstage/components/triggers/viewer_triggers.h"

#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {

void ProximityAction::describe(ComponentType<ProximityAction>& type) {
    type.field("Event", &ProximityAction::Event)
        .field("activateDistance", &ProximityAction::activateDistance)
        .field("deactivate", &ProximityAction::deactivate)
        .field("deactivateDistance", &ProximityAction::deactivateDistance)
        .field("OnDeactivateAction", &ProximityAction::OnDeactivateAction)
        .field("enableNonUniformScaling", &ProximityAction::enableNonUniformScaling)
        .field("ignoreHierarchyScaling", &ProximityAction::ignoreHierarchyScaling)
        .field("explicitTarget", &ProximityAction::explicitTarget);
}

std::string ProximityAction::GetComments() const {
    return "Checks if target transform is within x distance from subject. Slightly cheaper than "
           "colliderClosestPoint, and allows for ignoring heirarchy scale for absolute units.";
}

void ProximityAction::update() {
    refreshThresholds();
    const float currentMeasuredDistance = measureSquaredDistance();
    if (active_) {
        // Without `deactivate` the flag is never cleared, so Event completes once in the
        // component's life.
        if (deactivate && currentMeasuredDistance > sqrDeactiveDistance_) {
            OnDeactivateAction.Complete();
            active_ = false;
        }
    } else if (currentMeasuredDistance < sqrActiveDistance_) {
        active_ = true;
        Event.Complete();
    }
}

void ProximityAction::refreshThresholds() {
    const float scale = transform().worldScale().x;
    // The cached radii start out infinite, which no finite radius equals, so the first call gets
    // past this test.
    if (activateDistance == cachedActiveDistance_ &&
        deactivateDistance == cachedDeactiveDistance_ && scale == cachedLossyScale_) {
        return;
    }
    // The scale is squared because the distances are: a radius of 2 at scale 3 gives 4 * 9 = 36, a
    // reach of 6 world units. With non-uniform scaling the unit stays 1, as
    // measureSquaredDistance() divides the offset by the scale instead.
    const float squaredUnit = enableNonUniformScaling || ignoreHierarchyScaling ? 1 : scale * scale;
    sqrActiveDistance_ = activateDistance * activateDistance * squaredUnit;
    sqrDeactiveDistance_ = deactivateDistance * deactivateDistance * squaredUnit;
    cachedActiveDistance_ = activateDistance;
    cachedDeactiveDistance_ = deactivateDistance;
    cachedLossyScale_ = scale;
}

float ProximityAction::measureSquaredDistance() {
    // Compared with the cached handle and not with target_, which holds the camera when there is
    // no explicit target.
    if (!target_ || explicitTarget != cachedExplicitTarget_) {
        target_ = cachedExplicitTarget_ = explicitTarget;
    }
    Vec3 offset = Camera::keepViewer(scene(), target_).position() - transform().position();
    if (enableNonUniformScaling && !ignoreHierarchyScaling) {
        // At a scale of (2, 1, 1), an offset of (4, 0, 0) counts as 2 units, so the reach is twice
        // as long along x.
        offset /= transform().worldScale();
    }
    return squaredLength(offset);
}

void ConecastingAction::describe(ComponentType<ConecastingAction>& type) {
    type.field("Event", &ConecastingAction::Event)
        .field("activateAngle", &ConecastingAction::activateAngle)
        .field("timedActivate", &ConecastingAction::timedActivate)
        .field("timeNeeded", &ConecastingAction::timeNeeded)
        .field("deactivate", &ConecastingAction::deactivate)
        .field("deactivateAngle", &ConecastingAction::deactivateAngle)
        .field("OnDeactivateAction", &ConecastingAction::OnDeactivateAction);
}

void ConecastingAction::update() {
    const Transform& viewer = Camera::keepViewer(scene(), cameraTransform_);
    const float currentAngle =
        angleBetween(transform().position() - viewer.position(), viewer.forward());
    if (active_) {
        if (deactivate && currentAngle > deactivateAngle) {
            OnDeactivateAction.Complete();
            active_ = false;
        }
    } else if (currentAngle >= activateAngle) {
        // Looking away starts the count afresh, so separate short looks do not add up.
        currentTime_ = 0;
    } else if (!timedActivate || hasLookedLongEnough()) {
        active_ = true;
        Event.Complete();
    }
}

bool ConecastingAction::hasLookedLongEnough() {
    currentTime_ += clock().frameTime();
    scene().log().info(shortestText(currentTime_));
    return currentTime_ > timeNeeded;
}

}  // namespace lumenstage
