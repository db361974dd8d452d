#pragma once

#include <functional>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage::DebugTools {

/// Where a development tool receives each frame's debug lines: `scene.shared<DebugLines>()`. The
/// player itself shows none.
struct DebugLines {
    std::function<void(Vec3 start, Vec3 end)> display;
};

/// Draws a debug line between two world points in every frame.
class LineDrawer : public Component {
public:
    Vec3 from{0};
    Vec3 to{0};

private:
    void update() override;
};

/// The line lasts as long as `parent`.
void DrawDebugLine(SceneObject& parent, Vec3 start, Vec3 end);

}  // namespace lumenstage::DebugTools
