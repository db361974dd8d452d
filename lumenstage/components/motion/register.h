/*
 * Lets registerToolbox add the motion components without seeing their classes.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerMotion(Registry& registry);

}  // namespace lumenstage
