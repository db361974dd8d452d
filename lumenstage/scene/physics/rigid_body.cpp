/*
 * Checks and limits what is written to a body's mass and velocities, and sees to it that the scene
 * has a simulation to read them.
 */
#include "lumenstage/scene/physics/rigid_body.h"

#include <algorithm>

#include "lumenstage/scene/physics/physics_world.h"
#include "lumenstage/scene/physics/reach.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void RigidBody::describe(ComponentType<RigidBody>& type) {
    type.property("mass", &RigidBody::mass, &RigidBody::setMass)
        .property("velocity", &RigidBody::velocity, &RigidBody::setVelocity)
        .property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::setAngularVelocity)
        .field("useGravity", &RigidBody::useGravity)
        .field("bounciness", &RigidBody::bounciness);
}

void RigidBody::setMass(float mass) {
    // Written as a negation so that NaN is refused as well.
    if (!(mass > 0)) {
        throw SceneError("A mass must be above 0");
    }
    // An infinite mass becomes 1e9, and the lower limit keeps addImpulse from dividing by zero.
    mass_ = std::clamp(mass, 1e-6F, 1e9F);
}

void RigidBody::setVelocity(Vec3 velocity) {
    velocity_ = heldWithinReach(velocity, "velocity");
}

void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
    angularVelocity_ = heldWithinReach(angularVelocity, "angular velocity");
}

void RigidBody::wake() {
    // Asked for its effect alone: a PhysicsWorld adds its own step to the scene when it is
    // constructed.
    scene().shared<PhysicsWorld>();
}

}  // namespace lumenstage
