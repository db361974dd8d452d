/*
 * Declares the function that makes the action components known to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerActions(Registry& registry);

}  // namespace lumenstage
