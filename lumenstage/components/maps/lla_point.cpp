/*
 * Binds the six fields of a point to the text names of its record type. The names are
 * case-sensitive strings, with URL in capitals.
 */
#include "lumenstage/components/maps/lla_point.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void LLAPoint::describe(RecordType<LLAPoint>& type) {
    type.field("latitude", &LLAPoint::latitude)
        .field("longitude", &LLAPoint::longitude)
        .field("altitude", &LLAPoint::altitude)
        .field("title", &LLAPoint::title)
        .field("description", &LLAPoint::description)
        .field("URL", &LLAPoint::URL);
}

}  // namespace lumenstage
