#include "lumenstage/scene/register.h"

#include "lumenstage/scene/drawing/register.h"
#include "lumenstage/scene/effects/register.h"
#include "lumenstage/scene/media/register.h"

namespace lumenstage {

void registerSceneTypes(Registry& registry) {
    registerDrawing(registry);
    registerMedia(registry);
    registerVisualEffects(registry);
}

}  // namespace lumenstage
