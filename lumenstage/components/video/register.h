#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerVideo(Registry& registry);

}  // namespace lumenstage
