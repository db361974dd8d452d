/*
 * Declares the function that adds the map components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerMaps(Registry& registry);

}  // namespace lumenstage
