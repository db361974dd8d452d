/*
 * Declares the call that adds the state components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerStates(Registry& registry);

}  // namespace lumenstage
