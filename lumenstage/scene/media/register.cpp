/*
 * Enters the sound, video and volumetric video components in a registry, each under its own class
 * name, in one chain of `add` calls.
 */
#include "lumenstage/scene/media/register.h"

#include "lumenstage/scene/media/audio_source.h"
#include "lumenstage/scene/media/video_player.h"
#include "lumenstage/scene/media/volumetric_player.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerMedia(Registry& registry) {
    registry.add<AudioSource>("AudioSource")
        .add<VideoPlayer>("VideoPlayer")
        .add<VolumetricPlayer>("VolumetricPlayer");
}

}  // namespace lumenstage
