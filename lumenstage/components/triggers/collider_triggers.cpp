/*
 * Turns the position of a point into one event on entry and one on exit. Both components gather
 * their colliders in start(), test the point against them in each update() and pass the answer to
 * noteCrossing(), which compares it with the remembered state. ColliderAction tests the camera
 * against bounding boxes, while ColliderActionClosestPoint tests its target through closest-point
 * queries.
 */
#include "lumenstage/components/triggers/collider_triggers.h"

#include <algorithm>

#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Colliders that are disabled or destroyed hold nothing.
template <class Holds>
bool anyHolds(const std::vector<Handle<Collider>>& colliders, Holds holds) {
    // The handle is checked before it is dereferenced. Since a disabled collider does not count,
    // disabling the last one around the point reads as an exit.
    return std::ranges::any_of(colliders, [&](const Handle<Collider>& collider) {
        return collider && collider->isActiveAndEnabled() && holds(*collider);
    });
}

// Reports changes only: the readings false, true, true, false complete inEvent at the second and
// outEvent at the fourth. The state starts as outside, so a point that is inside from the
// beginning completes inEvent on the first update.
void noteCrossing(bool isInside, bool& isThoughtToBeInside, NCEvent& inEvent, NCEvent& outEvent) {
    if (isInside != isThoughtToBeInside) {
        (isInside ? inEvent : outEvent).Complete();
        isThoughtToBeInside = isInside;
    }
}

}  // namespace

void ColliderAction::describe(ComponentType<ColliderAction>& type) {
    type.field("inEvent", &ColliderAction::inEvent).field("outEvent", &ColliderAction::outEvent);
}

void ColliderAction::start() {
    const std::vector<Collider*> found = object().findAll<Collider>();
    colliders_.assign(found.begin(), found.end());
}

void ColliderAction::update() {
    const Vec3 point = Camera::keepViewer(scene(), cameraTransform_).position();
    const bool isInside = anyHolds(
        colliders_, [&](const Collider& collider) { return collider.bounds().contains(point); });
    noteCrossing(isInside, isThoughtToBeInside_, inEvent, outEvent);
}

void ColliderActionClosestPoint::describe(ComponentType<ColliderActionClosestPoint>& type) {
    type.field("inEvent", &ColliderActionClosestPoint::inEvent)
        .field("outEvent", &ColliderActionClosestPoint::outEvent)
        .field("explicitTarget", &ColliderActionClosestPoint::explicitTarget)
        .field("includeChildrensColliders", &ColliderActionClosestPoint::includeChildrensColliders);
}

std::string ColliderActionClosestPoint::GetComments() const {
    return "A collider's closest-point query returns the input position when that position lies "
           "inside the collider. This component uses that to call its event once on entry and once "
           "on exit. It calls its event every frame when its deactivate distance is not greater "
           "than its activate distance. It is expensive and must not be overused.";
}

void ColliderActionClosestPoint::update() {
    // The target was filled in at the start, so this is for one that has gone since; the colliders
    // are gathered anew with it.
    if (!target_) {
        findCollidersAndTarget();
    }
    const Vec3 point = target_->transform().position();
    const bool isInside = anyHolds(colliders_, [&](const Collider& collider) {
        // No answer counts as outside. The comparison allows for rounding, so a point a hair off
        // the surface can count as inside.
        const std::optional<Vec3> closest = collider.closestPoint(point);
        return closest && nearlyEqual(*closest, point);
    });
    noteCrossing(isInside, isThoughtToBeInside_, inEvent, outEvent);
}

void ColliderActionClosestPoint::findCollidersAndTarget() {
    const std::vector<Collider*> found =
        includeChildrensColliders ? object().findAllInChildren<Collider>(Search::IncludingInactive)
                                  : object().findAll<Collider>();
    colliders_.assign(found.begin(), found.end());
    // Has to precede keepViewer(), which puts the camera in only if the handle is empty. A later
    // change of explicitTarget goes unnoticed while the present target lives.
    target_ = explicitTarget;
    Camera::keepViewer(scene(), target_);
}

}  // namespace lumenstage
