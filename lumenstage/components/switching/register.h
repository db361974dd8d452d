/*
 * Declares the call that adds the switching components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerSwitching(Registry& registry);

}  // namespace lumenstage
