#include "lumenstage/scene/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "lumenstage/scene/bundles/holdings.h"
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

/// The pairs of colliders that two of the simulation's objects may make: what it keeps for each
/// pair of them that touch. Every actor is a compound of its colliders.
std::size_t pairsOf(const btBroadphaseProxy* first, const btBroadphaseProxy* second) {
    const auto parts = [](const btBroadphaseProxy* proxy) -> std::size_t {
        const btCollisionShape* shape =
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionShape();
        return shape->isCompound()
                   ? std::max(1, static_cast<const btCompoundShape*>(shape)->getNumChildShapes())
                   : 1;
    };
    return parts(first) * parts(second);
}

/// Lets the broadphase pair two objects only while the reader has room for the pairs of their
/// colliders. A pair that is refused is asked for again once one of the two moves on.
class PairFilter final : public btOverlapFilterCallback {
public:
    PairFilter(btHashedOverlappingPairCache& pairs, Share& share) : pairs_(pairs), share_(share) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override {
        const bool collides = (first->m_collisionFilterGroup & second->m_collisionFilterMask) &&
                              (second->m_collisionFilterGroup & first->m_collisionFilterMask);
        // It is asked of pairs that it already keeps, too.
        return collides && (pairs_.findPair(first, second) || share_.grow(pairsOf(first, second)));
    }

private:
    btHashedOverlappingPairCache& pairs_;
    Share& share_;
};

}  // namespace

struct PhysicsWorld::Simulation {
    explicit Simulation(Share share) : pairShare(std::move(share)) {
        pairs.setOverlapFilterCallback(&filter);
    }

    /// Gives back what the pairs that have gone held. Between two calls, the share only grows.
    void countPairs() {
        std::size_t count = 0;
        for (int index = 0; index < pairs.getNumOverlappingPairs(); ++index) {
            const btBroadphasePair& pair = pairs.getOverlappingPairArray()[index];
            count += pairsOf(pair.m_pProxy0, pair.m_pProxy1);
        }
        pairShare.resize(count);
    }

    /// Of Holding::Contacts, for the pairs that the broadphase keeps.
    Share pairShare;
    btHashedOverlappingPairCache pairs;
    PairFilter filter{pairs, pairShare};
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase{&pairs};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      simulation_(std::make_unique<Simulation>(scene.shared<Holdings>().share(Holding::Contacts))) {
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
            if (Actor* actor = admitted(body)) {
                actor->keep();
                hasBodies = true;
            }
        }
    });
    if (hasBodies) {
        scene_.forEachEnabled<Collider>([this](Collider& collider) { collect(collider); });
    }

    const bool isDisturbed = refreshActors();
    simulation_->countPairs();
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
    simulation_->countPairs();
}

Actor* PhysicsWorld::admitted(RigidBody& body) {
    std::unique_ptr<Actor>& actor = actors_[body.id()];
    if (!actor) {
        Share held = scene_.shared<Holdings>().share(Holding::RigidBodies, body);
        if (!held.grow(1)) {
            actors_.erase(body.id());
            return nullptr;
        }
        actor = std::make_unique<Actor>(simulation_->world, body, std::move(held));
    }
    return actor.get();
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
        // A body that the simulation has not taken in is left out with its colliders.
        if (const auto found = actors_.find(body->id()); found != actors_.end()) {
            found->second->include(collider);
        }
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
