/*
 * Declares the call that adds the physics components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerPhysics(Registry& registry);

}  // namespace lumenstage
