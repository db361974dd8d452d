/*
 * Puts the switching components into the registry under their text names, in one chain of add
 * calls.
 */
#include "lumenstage/components/switching/register.h"

#include "lumenstage/components/switching/color_swapper.h"
#include "lumenstage/components/switching/material_switches.h"
#include "lumenstage/components/switching/object_phaser.h"
#include "lumenstage/components/switching/particle_effects_bank.h"
#include "lumenstage/components/switching/randomized_object_activator.h"
#include "lumenstage/components/switching/small_actions.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerSwitching(Registry& registry) {
    // ColorSwapper itself is left out: SwapColorThisComponent is pure virtual there, so no
    // instance can be made, and its subclass ImageColorSwapper is registered in its place.
    registry.add<ImageColorSwapper>("ImageColorSwapper")
        .add<MaterialTransition>("MaterialTransition")
        .add<QueueSetter>("QueueSetter")
        .add<ObjectPhaser>("ObjectPhaser")
        .add<tapSwitch>("tapSwitch")
        .add<ParticleEffectsBank>("ParticleEffectsBank")
        .add<RandomizedObjectActivator>("RandomizedObjectActivator")
        .add<ScoreKeeper>("ScoreKeeper")
        .add<Suicide>("Suicide")
        .add<DebugLog>("DebugLog");
}

}  // namespace lumenstage
