#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/math/geometry.h"
#include "lumenstage/scene/objects/component.h"

class btCollisionShape;
class btCompoundShape;
class btDynamicsWorld;
class btRigidBody;

namespace lumenstage {

class Collider;
class RigidBody;

/// The simulation's copy of a rigid body with its colliders, or of a collider that stands still.
/// Each frame it is kept, given its colliders anew, and refreshed.
class Actor {
public:
    /// `owner` is that body or collider. The world must outlive the actor. A body comes with its
    /// share of Holding::RigidBodies.
    Actor(btDynamicsWorld& world, Component& owner, Share held = {});
    ~Actor();

    void keep() { isKept_ = true; }
    /// False for one whose owner is gone or disabled; nothing else may then be called.
    bool isKept() const { return isKept_; }
    /// For a collider that has a shape.
    void include(const Collider& collider);
    /// Takes over what the scene has changed since the last frame. False if that was nothing.
    bool refresh(Vec3 gravity);

    void wakeUp();
    bool isAwake() const;
    /// Hands the outcome of a step to the scene.
    void report();

private:
    struct Part {
        std::shared_ptr<btCollisionShape> shape;
        Pose pose;

        bool matches(const Part& other) const;
    };

    /// What the simulation has been told of a rigid body, or has last said of it.
    struct Motion {
        Vec3 velocity{0};
        Vec3 spin{0};
        Vec3 gravity{0};
        float bounciness = 0;

        bool operator==(const Motion&) const = default;
    };

    Pose ownerPose() const;
    void rebuild();
    void apply(const Motion& motion);

    btDynamicsWorld& world_;
    Handle<Component> owner_;
    Share held_;
    /// Empty for what stands still.
    Handle<RigidBody> moved_;
    bool isKept_ = false;
    std::vector<Part> parts_;
    std::vector<Part> includedParts_;
    float mass_ = 0;
    Motion motion_;
    std::uint64_t placedRevision_ = 0;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> body_;
};

}  // namespace lumenstage
