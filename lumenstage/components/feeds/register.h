/*
 * Declares the function that registers the feed components.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerFeeds(Registry& registry);

}  // namespace lumenstage
