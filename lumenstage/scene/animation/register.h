/*
 * Declares the function that adds the animation component to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerAnimation(Registry& registry);

}  // namespace lumenstage
