/*
 * Binds the particle system list, and the play and stop actions that take an index into it, to
 * their names.
 */
#include "lumenstage/components/switching/particle_effects_bank.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void ParticleEffectsBank::describe(ComponentType<ParticleEffectsBank>& type) {
    type.field("particleSystems", &ParticleEffectsBank::particleSystems)
        .operation("PlayEffect", &ParticleEffectsBank::PlayEffect)
        .operation("StopEffect", &ParticleEffectsBank::StopEffect);
}

}  // namespace lumenstage
