/*
 * Registers Animator under the name "Animator", so that the registry knows the type.
 */
#include "lumenstage/scene/animation/register.h"

#include "lumenstage/scene/animation/animator.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerAnimation(Registry& registry) {
    registry.add<Animator>("Animator");
}

}  // namespace lumenstage
