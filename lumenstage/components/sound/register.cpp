/*
 * Enters the sound components in a registry, each under a fixed name. The chain works because each
 * add hands back something that takes the next one.
 */
#include "lumenstage/components/sound/register.h"

#include "lumenstage/components/sound/device_vibrate.h"
#include "lumenstage/components/sound/mute_switch.h"
#include "lumenstage/components/sound/sound_bank.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerSound(Registry& registry) {
    registry.add<DeviceVibrate>("DeviceVibrate")
        .add<MuteSwitchDetector>("MuteSwitchDetector")
        .add<SceneMuter>("SceneMuter")
        .add<SoundBank>("SoundBank");
}

}  // namespace lumenstage
