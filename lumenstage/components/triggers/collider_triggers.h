#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/components/events/nc_event.h"
#include "lumenstage/scene/physics/colliders.h"

namespace lumenstage {

/// Completes one event when the camera enters the world-aligned box around any collider that the
/// object had at its start, and one when it has left them all.
class ColliderAction : public Component {
public:
    static void describe(ComponentType<ColliderAction>& type);

    NCEvent inEvent;
    NCEvent outEvent;

private:
    void start() override;
    void update() override;

    std::vector<Handle<Collider>> colliders_;
    Handle<SceneObject> cameraTransform_;
    bool isThoughtToBeInside_ = false;
};

/// The same for the colliders' true shapes, and for any target.
class ColliderActionClosestPoint : public NCStageBehaviour {
public:
    static void describe(ComponentType<ColliderActionClosestPoint>& type);
    std::string GetComments() const override;

    NCEvent inEvent;
    NCEvent outEvent;
    /// Without one, the camera is measured.
    Handle<SceneObject> explicitTarget;
    bool includeChildrensColliders = false;

private:
    void start() override { findCollidersAndTarget(); }
    void update() override;
    void findCollidersAndTarget();

    std::vector<Handle<Collider>> colliders_;
    Handle<SceneObject> target_;
    bool isThoughtToBeInside_ = false;
};

}  // namespace lumenstage
