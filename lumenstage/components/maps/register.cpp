/*
 * Adds the two map components to the registry by name. LLAPoint is a plain record and is not added
 * here.
 */
#include "lumenstage/components/maps/register.h"

#include "lumenstage/components/maps/earth_map.h"
#include "lumenstage/components/maps/load_map_point_json.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerMaps(Registry& registry) {
    registry.add<EarthMap>("EarthMap").add<LoadMapPointJSON>("LoadMapPointJSON");
}

}  // namespace lumenstage
