/*
 * Declares the function that adds the bundle components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerBundles(Registry& registry);

}  // namespace lumenstage
