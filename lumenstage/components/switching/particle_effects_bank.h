/*
 * Plays or stops one particle system out of a list, chosen by its position, which is looked up
 * through at on each call.
 */
#pragma once

#include <vector>

#include "lumenstage/scene/effects/particle_system.h"

namespace lumenstage {

class ParticleEffectsBank : public Component {
public:
    static void describe(ComponentType<ParticleEffectsBank>& type);

    void PlayEffect(int index) { at(particleSystems, index)->Play(); }
    void StopEffect(int index) { at(particleSystems, index)->Stop(); }

    std::vector<Handle<ParticleSystem>> particleSystems;
};

}  // namespace lumenstage
