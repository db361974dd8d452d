/*
 * Adds the effect components to the registry, each under the text name that the "component" of a
 * wired call is compared with.
 */
#include "lumenstage/scene/effects/register.h"

#include "lumenstage/scene/effects/particle_system.h"
#include "lumenstage/scene/effects/projector.h"
#include "lumenstage/scene/effects/trail_renderer.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerVisualEffects(Registry& registry) {
    registry.add<ParticleSystem>("ParticleSystem")
        .add<Projector>("Projector")
        .add<TrailRenderer>("TrailRenderer");
}

}  // namespace lumenstage
