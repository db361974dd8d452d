/*
 * Declares the call that adds the trigger components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerTriggers(Registry& registry);

}  // namespace lumenstage
