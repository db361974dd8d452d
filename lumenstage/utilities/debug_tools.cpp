/*
 * Hands the two ends of each line to the scene's display function on every update, or does nothing
 * while none is set.
 */
#include "lumenstage/utilities/debug_tools.h"

#include "lumenstage/scene/scene.h"

namespace lumenstage::DebugTools {

void LineDrawer::update() {
    if (const auto& display = scene().shared<DebugLines>().display) {
        display(from, to);
    }
}

void DrawDebugLine(SceneObject& parent, Vec3 start, Vec3 end) {
    auto& drawer = parent.scene().createObject("DebugLineDrawer", &parent).add<LineDrawer>();
    drawer.from = start;
    drawer.to = end;
}

}  // namespace lumenstage::DebugTools
