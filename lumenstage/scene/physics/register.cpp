/*
 * Adds the physics components to a registry under the names given here.
 */
#include "lumenstage/scene/physics/register.h"

#include "lumenstage/scene/physics/colliders.h"
#include "lumenstage/scene/physics/rigid_body.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerPhysics(Registry& registry) {
    // Collider itself is abstract and is not added; its fields come in through the derived types'
    // descriptions.
    registry.add<BoxCollider>("BoxCollider")
        .add<CapsuleCollider>("CapsuleCollider")
        .add<MeshCollider>("MeshCollider")
        .add<RigidBody>("RigidBody")
        .add<SphereCollider>("SphereCollider");
}

}  // namespace lumenstage
