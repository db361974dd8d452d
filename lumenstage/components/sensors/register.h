/*
 * Lets registerToolbox add the sensor components without seeing their classes.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerSensors(Registry& registry);

}  // namespace lumenstage
