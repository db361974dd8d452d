/*
 * Declares the call that adds the subtitle components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerSubtitles(Registry& registry);

}  // namespace lumenstage
