#include "lumenstage/scene/register.h"

#include "lumenstage/scene/animation/register.h"
#include "lumenstage/scene/canvas/register.h"
#include "lumenstage/scene/drawing/register.h"
#include "lumenstage/scene/effects/register.h"
#include "lumenstage/scene/media/register.h"
#include "lumenstage/scene/physics/register.h"

namespace lumenstage {

void registerSceneTypes(Registry& registry) {
    registerAnimation(registry);
    registerCanvas(registry);
    registerDrawing(registry);
    registerMedia(registry);
    registerVisualEffects(registry);
    registerPhysics(registry);
}

}  // namespace lumenstage
