#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// Everything that the start-up scene and downloaded bundles may name.
const Registry& runtimeRegistry();

}  // namespace lumenstage
