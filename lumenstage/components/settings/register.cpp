/*
 * Adds the settings components to the registry, each under a string equal to its class name; a new
 * one needs a link in the chain and its header.
 */
#include "lumenstage/components/settings/register.h"

#include "lumenstage/components/settings/time_scalar.h"
#include "lumenstage/components/settings/view_settings.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerSettings(Registry& registry) {
    registry.add<TimeScalar>("TimeScalar")
        .add<LayerVisibility>("LayerVisibility")
        .add<NCAmbientLightSetter>("NCAmbientLightSetter")
        .add<ForceOrientation>("ForceOrientation")
        .add<EditorLightmapLoader>("EditorLightmapLoader");
}

}  // namespace lumenstage
