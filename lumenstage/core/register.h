/*
 * Declares the call that adds the core's components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerCore(Registry& registry);

}  // namespace lumenstage
