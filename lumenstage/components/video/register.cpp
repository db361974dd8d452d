#include "lumenstage/components/video/register.h"

#include "lumenstage/components/video/hologram_adapter.h"
#include "lumenstage/components/video/start_video.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerVideo(Registry& registry) {
    registry.add<PLRGHologramAdapter>("PLRGHologramAdapter").add<StartVideo>("StartVideo");
}

}  // namespace lumenstage
