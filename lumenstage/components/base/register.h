/*
 * Declares the function that adds the base components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerBase(Registry& registry);

}  // namespace lumenstage
