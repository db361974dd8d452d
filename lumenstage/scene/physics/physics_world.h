#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

class Actor;
class Collider;
class Component;
class RigidBody;
class Scene;

/// Moves the rigid bodies of a scene (`scene.shared<PhysicsWorld>()`) in game time.
///
/// Nothing reports to it: each frame it compares the enabled bodies and colliders with its own
/// copies of them. It does nothing in a scene without bodies, and simulates nothing while all rest.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    Vec3 gravity() const { return gravity_; }
    /// Throws SceneError if it is not finite.
    void setGravity(Vec3 gravity);

private:
    struct Simulation;

    void step();
    /// Null for a body past the reader's limit, which stands still until others are let go.
    Actor* admitted(RigidBody& body);
    Actor& actorOf(Component& owner);
    void collect(Collider& collider);
    /// Whether the copies had to change in a way that may set resting bodies in motion.
    bool refreshActors();
    void simulate(double seconds);

    Scene& scene_;
    Vec3 gravity_{0, -9.81F, 0};
    std::unique_ptr<Simulation> simulation_;
    /// By the id of a rigid body, or of a collider that belongs to none.
    std::map<std::uint64_t, std::unique_ptr<Actor>> actors_;
};

}  // namespace lumenstage
