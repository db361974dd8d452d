/*
 * Adds the one component type of this group, AntiDuplicator, to a registry.
 */
#include "lumenstage/components/base/register.h"

#include "lumenstage/components/base/anti_duplicator.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerBase(Registry& registry) {
    registry.add<AntiDuplicator>("AntiDuplicator");
}

}  // namespace lumenstage
