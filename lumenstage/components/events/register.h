/*
 * Declares the function that registers the channel components.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerEvents(Registry& registry);

}  // namespace lumenstage
