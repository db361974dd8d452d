#include "lumenstage/scene/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "lumenstage/scene/physics/actor.h"
#include "lumenstage/scene/physics/colliders.h"
#include "lumenstage/scene/physics/reach.h"
#include "lumenstage/scene/physics/rigid_body.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {
namespace {

/// Short enough for a thrown ball to follow its arc and not to pass through a detected plane.
constexpr double kLongestStep = 1.0 / 240;
/// Under a high time scale the steps grow longer rather than more.
constexpr double kMostSteps = 120;

/// Bullet's default pools take megabytes. Past these it allocates as it needs.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

}  // namespace

struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene), simulation_(std::make_unique<Simulation>()) {
    scene.addStep(FramePhase::Physics, [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = heldWithinReach(gravity, "gravity");
}

void PhysicsWorld::step() {
    bool hasBodies = false;
    scene_.forEachEnabled<RigidBody>([&](RigidBody& body) {
        if (isWithinReach(body.transform().position())) {
            actorOf(body).keep();
            hasBodies = true;
        }
    });
    if (hasBodies) {
        scene_.forEachEnabled<Collider>([this](Collider& collider) { collect(collider); });
    }

    const bool isDisturbed = refreshActors();
    bool isMoving = false;
    for (const auto& [id, actor] : actors_) {
        if (isDisturbed) {
            actor->wakeUp();
        }
        isMoving |= actor->isAwake();
    }
    if (isMoving && scene_.clock().frameTime() > 0) {
        simulate(scene_.clock().frameTime());
    }
}

Actor& PhysicsWorld::actorOf(Component& owner) {
    std::unique_ptr<Actor>& actor = actors_[owner.id()];
    if (!actor) {
        actor = std::make_unique<Actor>(simulation_->world, owner);
    }
    return *actor;
}

void PhysicsWorld::collect(Collider& collider) {
    if (collider.isTrigger || !collider.shape()) {
        return;
    }
    RigidBody* const body = collider.object().findInParents<RigidBody>();
    if (body && body->isActiveAndEnabled()) {
        actorOf(*body).include(collider);
    } else {
        actorOf(collider).keep();
        actorOf(collider).include(collider);
    }
}

bool PhysicsWorld::refreshActors() {
    bool changed =
        std::erase_if(actors_, [](const auto& entry) { return !entry.second->isKept(); });
    for (const auto& [id, actor] : actors_) {
        changed |= actor->refresh(gravity_);
    }
    return changed;
}

void PhysicsWorld::simulate(double seconds) {
    // Equal steps that end with the frame, so that bodies need no smoothing between frames.
    const double steps = std::min(std::ceil(seconds / kLongestStep), kMostSteps);
    for (int done = 0; done < steps; ++done) {
        simulation_->world.stepSimulation(seconds / steps, /*maxSubSteps=*/0);
    }
    // Ids follow the order of creation, so a body is placed before those below it.
    for (const auto& [id, actor] : actors_) {
        actor->report();
    }
}

}  // namespace lumenstage
