/*
 * Declares the function that adds the logic components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerLogic(Registry& registry);

}  // namespace lumenstage
