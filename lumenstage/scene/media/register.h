/*
 * Declares the call that enters the media components in a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerMedia(Registry& registry);

}  // namespace lumenstage
