/*
 * Declares the call that adds the text components to a registry.
 */
#pragma once

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

void registerText(Registry& registry);

}  // namespace lumenstage
