/*
 * Adds the two sensor components to the registry, each under a string equal to its class name.
 */
#include "lumenstage/components/sensors/register.h"

#include "lumenstage/components/sensors/gps.h"
#include "lumenstage/components/sensors/sensor_fusion.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerSensors(Registry& registry) {
    registry.add<GPS>("GPS").add<SensorFusion>("SensorFusion");
}

}  // namespace lumenstage
