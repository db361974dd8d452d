/*
 * Pushes a rigid body either when Launch is called or when a flag asks for it at the next update.
 * The body is looked up once at the start, and Launch relies on that handle.
 */
#include "lumenstage/components/motion/launcher.h"

#include <utility>

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void Launcher::describe(ComponentType<Launcher>& type) {
    type.field("LaunchTransform", &Launcher::LaunchTransform)
        .field("LocalMultipliers", &Launcher::LocalMultipliers)
        .field("AbsoluteWorldspaceAddition", &Launcher::AbsoluteWorldspaceAddition)
        .field("CurrentPowerScale", &Launcher::CurrentPowerScale)
        .field("activateGravityOnLaunch", &Launcher::activateGravityOnLaunch)
        .field("divideByMass", &Launcher::divideByMass)
        .field("launchNextFrame", &Launcher::launchNextFrame)
        .operation("Launch", &Launcher::Launch);
}

void Launcher::start() {
    rb_ = object().find<RigidBody>();
}

void Launcher::update() {
    // The flag is cleared before the launch, so one request gives one push.
    if (std::exchange(launchNextFrame, false)) {
        Launch();
    }
}

void Launcher::Launch() {
    const Vec3 direction =
        LaunchTransform ? LaunchTransform->transform().rotation() * LocalMultipliers : Vec3(0);
    // The scale applies to both parts: with an unrotated transform, multipliers (0, 0, 5),
    // addition (0, 2, 0) and scale 2, the push is (0, 4, 10).
    const Vec3 force = CurrentPowerScale * (direction + AbsoluteWorldspaceAddition);
    if (divideByMass) {
        rb_->addImpulse(force);
    } else {
        rb_->addVelocity(force);
    }
    // Set either way, so a launch with the switch off also ends gravity for a body that had it.
    rb_->useGravity = activateGravityOnLaunch;
}

}  // namespace lumenstage
