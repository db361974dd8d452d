#include "lumenstage/scene/register.h"

#include "lumenstage/scene/drawing/register.h"

namespace lumenstage {

void registerSceneTypes(Registry& registry) {
    registerDrawing(registry);
}

}  // namespace lumenstage
