/*
 * Declares the call that enters the drawing components in a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerDrawing(Registry& registry);

}  // namespace lumenstage
