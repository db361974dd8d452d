/*
 * Binds the placeholder's events and the camera speeds for loading, and keeps the canvases of a
 * scene supplied with a camera through a task that never finishes by itself.
 */
#include "lumenstage/core/placement/stage_helpers.h"

#include "lumenstage/scene/canvas/canvas.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void Placeholder::describe(ComponentType<Placeholder>& type) {
    type.field("Placing", &Placeholder::Placing)
        .field("Placed", &Placeholder::Placed)
        .operation("BeginPlacing", &Placeholder::BeginPlacing)
        .operation("Place", &Placeholder::Place);
}

void EventCameraFix::start() {
    startTask(keepFixing());
}

Task EventCameraFix::keepFixing() {
    constexpr float kInterval = 10;
    while (true) {
        // Looked up anew in each round, so a change of camera, or a canvas enabled later, is
        // picked up within about ten seconds.
        Camera* camera = Camera::first(scene());
        scene().forEachEnabled<Canvas>([camera](Canvas& canvas) { canvas.worldCamera = camera; });
        co_await waitSeconds(kInterval);
    }
}

void EditorARControl::describe(ComponentType<EditorARControl>& type) {
    type.field("speed", &EditorARControl::speed).field("turnSpeed", &EditorARControl::turnSpeed);
}

}  // namespace lumenstage
