/*
 * Adds the feed parser and the components that read from it to the registry, each under its type
 * name. A further component of this group would join the same chain.
 */
#include "lumenstage/components/feeds/register.h"

#include "lumenstage/components/feeds/generic_json_parser.h"
#include "lumenstage/components/feeds/json_fillers.h"
#include "lumenstage/components/feeds/json_link.h"
#include "lumenstage/components/feeds/json_object_placer.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerFeeds(Registry& registry) {
    registry.add<GenericJSONParser>("GenericJSONParser")
        .add<JSONImageSelector>("JSONImageSelector")
        .add<JSONLink>("JSONLink")
        .add<JSONObjectPlacer>("JSONObjectPlacer")
        .add<JSONTextFiller>("JSONTextFiller");
}

}  // namespace lumenstage
