/*
 * Enters the drawing components in a registry under fixed names; Renderer, the abstract base of
 * two of them, is not entered itself.
 */
#include "lumenstage/scene/drawing/register.h"

#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerDrawing(Registry& registry) {
    registry.add<Camera>("Camera")
        .add<Light>("Light")
        .add<LineRenderer>("LineRenderer")
        .add<MeshRenderer>("MeshRenderer");
}

}  // namespace lumenstage
