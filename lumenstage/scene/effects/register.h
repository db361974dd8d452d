/*
 * Declares the call that makes the effect components known to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerVisualEffects(Registry& registry);

}  // namespace lumenstage
