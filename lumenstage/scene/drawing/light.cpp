/*
 * Describes a light's settings to the type system by name; no lighting is computed here.
 */
#include "lumenstage/scene/drawing/light.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void Light::describe(ComponentType<Light>& type) {
    type.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle);
}

}  // namespace lumenstage
