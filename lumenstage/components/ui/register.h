#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerUi(Registry& registry);

}  // namespace lumenstage
