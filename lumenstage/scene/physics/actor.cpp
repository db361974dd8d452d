/*
 * Mirrors one rigid body, or one collider that stands still, in a Bullet world. Each frame
 * include() gathers the colliders, and refresh() compares them, the mass, the pose and the motion
 * with what Bullet was last given, passing on only the differences. After a step, report() writes
 * the result to the scene and records it as known, so that the next refresh() does not take it for
 * a change made by the scene.
 */
#include "lumenstage/scene/physics/actor.h"

#include <algorithm>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "lumenstage/scene/physics/bullet_maths.h"
#include "lumenstage/scene/physics/colliders.h"
#include "lumenstage/scene/physics/rigid_body.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

/// A body that stays below these speeds for two seconds comes to rest.
constexpr double kRestingSpeed = 0.005;
constexpr double kRestingSpin = 0.05;

}  // namespace

/// Poses within a moving body are worked out from world poses, so they jitter in their last digits.
bool Actor::Part::matches(const Part& other) const {
    // Shapes are compared by identity. The absolute value is needed because q and -q are the same
    // turn; the limit allows about half a degree.
    return shape == other.shape && glm::distance(pose.position, other.pose.position) < 1e-3F &&
           std::abs(glm::dot(pose.rotation, other.pose.rotation)) > 1 - 1e-5F;
}

Actor::Actor(btDynamicsWorld& world, Component& owner, Share held)
    : world_(world),
      owner_(owner),
      held_(std::move(held)),
      moved_(dynamic_cast<RigidBody*>(&owner)) {}

Actor::~Actor() {
    if (body_) {
        // The world keeps a plain pointer to the body, so it must let go before the body is freed.
        world_.removeRigidBody(body_.get());
    }
}

void Actor::include(const Collider& collider) {
    ColliderShape& shape = *collider.shape();
    includedParts_.push_back(
        {moved_ ? shape.solid() : shape.surface(), collider.pose().relativeTo(ownerPose())});
}

bool Actor::refresh(Vec3 gravity) {
    // Holds for one frame only; keep() must be called again before the next.
    isKept_ = false;
    // Bullet treats a body of mass 0 as static.
    const float mass = moved_ ? moved_->mass() : 0;
    // Parts are compared in order, so the same colliders in another order also cause a rebuild.
    const bool isNew =
        !body_ || mass != mass_ || !std::ranges::equal(parts_, includedParts_, &Part::matches);
    if (isNew) {
        mass_ = mass;
        rebuild();
    }
    includedParts_.clear();

    const std::uint64_t revision = owner_->transform().revision();
    // Stores the new revision and compares the old one. That starts at 0 and a transform's at 1,
    // so the first refresh counts as a move.
    const bool wasMoved = std::exchange(placedRevision_, revision) != revision;
    if (wasMoved) {
        body_->setCenterOfMassTransform(toBullet(ownerPose()));
    }
    if (!moved_) {
        return isNew || wasMoved;
    }
    // Bounciness is limited to 0 to 1: 1.7 becomes 1, and a negative value or NaN becomes 0.
    const Motion motion{moved_->velocity(), moved_->angularVelocity(),
                        moved_->useGravity ? gravity : Vec3(0),
                        moved_->bounciness > 0 ? std::min(moved_->bounciness, 1.0F) : 0};
    // A rebuilt body has lost its velocities and gravity, so it gets them even if they are
    // unchanged.
    const bool isSteered = isNew || motion != motion_;
    if (isSteered) {
        apply(motion);
    }
    return isSteered || wasMoved;
}

void Actor::wakeUp() {
    body_->activate();
}

bool Actor::isAwake() const {
    return moved_ && body_->isActive();
}

void Actor::report() {
    if (!moved_) {
        return;
    }
    Transform& transform = moved_->transform();
    moved_->scene().guard(*moved_, [&] {
        // A resting body leaves its transform alone, so the revisions of its subtree do not grow.
        if (isAwake()) {
            const Pose pose = fromBullet(body_->getWorldTransform());
            transform.setPosition(pose.position);
            transform.setRotation(pose.rotation);
        }
        moved_->setVelocity(fromBullet(body_->getLinearVelocity()));
        moved_->setAngularVelocity(fromBullet(body_->getAngularVelocity()));
    });
    // Read after the setters have run. Otherwise the actor's own writes would look like a move,
    // and the next refresh() would place the body again.
    placedRevision_ = transform.revision();
    motion_.velocity = moved_->velocity();
    motion_.spin = moved_->angularVelocity();
}

Pose Actor::ownerPose() const {
    return {owner_->transform().position(), owner_->transform().rotation()};
}

void Actor::rebuild() {
    // The old body must leave the world before the shape it points to is replaced.
    if (body_) {
        world_.removeRigidBody(body_.get());
    }
    // The compound shape keeps plain pointers to its children; these parts hold the shares that
    // keep them alive.
    parts_ = includedParts_;
    shape_ = std::make_unique<btCompoundShape>();
    for (const Part& part : parts_) {
        shape_->addChildShape(toBullet(part.pose), part.shape.get());
    }

    btRigidBody::btRigidBodyConstructionInfo setup(mass_, nullptr, shape_.get());
    if (moved_) {
        shape_->calculateLocalInertia(mass_, setup.m_localInertia);
    }
    setup.m_startWorldTransform = toBullet(ownerPose());
    setup.m_linearSleepingThreshold = kRestingSpeed;
    setup.m_angularSleepingThreshold = kRestingSpin;
    // Bullet multiplies those of both sides, and what stands still leaves it to the body.
    setup.m_restitution = 1;
    body_ = std::make_unique<btRigidBody>(setup);
    // Must be set before the body is added, when Bullet would give it the world's gravity. apply()
    // sets gravity for each body, which lets useGravity switch it off.
    body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    world_.addRigidBody(body_.get());
}

void Actor::apply(const Motion& motion) {
    motion_ = motion;
    body_->setLinearVelocity(toBullet(motion.velocity));
    body_->setAngularVelocity(toBullet(motion.spin));
    body_->setGravity(toBullet(motion.gravity));
    // With the product rule, 0.5 against something still gives 0.5, and two such bodies give 0.25.
    body_->setRestitution(motion.bounciness);
}

}  // namespace lumenstage
