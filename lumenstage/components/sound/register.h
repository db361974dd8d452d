/*
 * Declares the call that adds the sound components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerSound(Registry& registry);

}  // namespace lumenstage
