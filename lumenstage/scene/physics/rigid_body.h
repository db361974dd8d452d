#pragma once

#include "lumenstage/scene/math/vectors.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Lets the simulation move an object while it is enabled. The body's shape is made of the
/// colliders on the object and below it; without any it passes through everything. Setting the
/// object's transform moves the body there.
class RigidBody : public Component {
public:
    static void describe(ComponentType<RigidBody>& type);

    /// In kilograms. Setting one that is not above 0 throws SceneError.
    float mass() const { return mass_; }
    void setMass(float mass);

    // In the world's axes, per second; the spin in radians. Setting one that is not finite throws.
    Vec3 velocity() const { return velocity_; }
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setVelocity(Vec3 velocity);
    void setAngularVelocity(Vec3 angularVelocity);

    void addImpulse(Vec3 impulse) { addVelocity(impulse / mass_); }
    void addVelocity(Vec3 change) { setVelocity(velocity_ + change); }

    bool useGravity = true;
    /// The share of its speed that it keeps in a bounce, from 0 to 1.
    float bounciness = 0;

private:
    void wake() override;

    float mass_ = 1;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
};

}  // namespace lumenstage
