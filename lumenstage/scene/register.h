#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// The components that are part of the scene layer itself.
void registerSceneTypes(Registry& registry);

}  // namespace lumenstage
