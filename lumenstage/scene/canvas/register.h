/*
 * Declares the call that enters the canvas components in a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerCanvas(Registry& registry);

}  // namespace lumenstage
