/*
 * Adds the motion components to the registry, each under a string equal to its class name.
 */
#include "lumenstage/components/motion/register.h"

#include "lumenstage/components/motion/billboards.h"
#include "lumenstage/components/motion/launcher.h"
#include "lumenstage/components/motion/lines.h"
#include "lumenstage/components/motion/projectile_launcher.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerMotion(Registry& registry) {
    // The calls chain, so a new component needs one more link here and its header above.
    registry.add<Billboard>("Billboard")
        .add<CircleGenerator>("CircleGenerator")
        .add<Launcher>("Launcher")
        .add<LimitedBillboard>("LimitedBillboard")
        .add<LiveLineRenderer>("LiveLineRenderer")
        .add<Looker>("Looker")
        .add<ProjectileLauncher>("ProjectileLauncher")
        .add<SuperBillboard>("SuperBillboard");
}

}  // namespace lumenstage
