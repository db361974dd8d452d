/*
 * Lets registerToolbox add the settings components without seeing their classes.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerSettings(Registry& registry);

}  // namespace lumenstage
