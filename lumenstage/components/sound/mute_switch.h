#pragma once

#include <string>

#include "lumenstage/scene/events/event.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// Passes on what the host says about a hardware mute switch.
class MuteSwitchDetector : public Component {
public:
    static void describe(ComponentType<MuteSwitchDetector>& type);

    /// The runtime never reads the switch itself.
    bool isMuted() const { return false; }
    /// The host's message: "True" or "False", in any case. Throws SceneError for another text.
    void OnMuteStateChanged(const std::string& state) const;

    Event<bool> onMuteSwitchChanged;
};

/// A scene's hook for the mute switch. Bundles carry and call it, and it does nothing.
class SceneMuter : public Component {
public:
    static void describe(ComponentType<SceneMuter>& type);

    void setListenerStatus(bool /*isMuted*/) {}
    void OnMuteSwitchChanged(bool /*isNowMuted*/) {}

    Handle<MuteSwitchDetector> detector;
    Handle<SceneObject> parent;
    Handle<SceneObject> SoundOnObject;
    Handle<SceneObject> SoundOffObject;
};

}  // namespace lumenstage
