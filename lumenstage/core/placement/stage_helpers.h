#pragma once

#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// On the object of a placeholder bundle: tells its author how the placing goes.
class Placeholder : public Component {
public:
    static void describe(ComponentType<Placeholder>& type);

    void BeginPlacing() { Placing.Complete(); }
    void Place() { Placed.Complete(); }

    NCEvent Placing;
    NCEvent Placed;
};

/// Every ten seconds, gives every canvas the scene's camera.
class EventCameraFix : public Component {
private:
    void start() override;
    Task keepFixing();
};

/// Flies a camera about in the authoring environment. In the player it removes itself.
class EditorARControl : public Component {
public:
    static void describe(ComponentType<EditorARControl>& type);

    float speed = 0.1F;
    float turnSpeed = 10;

private:
    void start() override { destroy(); }
};

class NCEditorCameraControl : public EditorARControl {};

}  // namespace lumenstage
