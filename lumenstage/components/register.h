#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// The components from which authors make experiences.
void registerToolbox(Registry& registry);

}  // namespace lumenstage
