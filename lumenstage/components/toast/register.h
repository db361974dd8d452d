/*
 * Declares the call that adds the toast components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerToast(Registry& registry);

}  // namespace lumenstage
