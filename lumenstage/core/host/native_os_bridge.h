#pragma once

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

struct CurrentFrameworkVersion {
    static constexpr float version = 2;
};

/// Receives the host's messages, and quits when the back key is pressed.
class nativeOSBridgeScript : public Component {
public:
    static void describe(ComponentType<nativeOSBridgeScript>& type);

    /// Tells the host that it may now designate an experience. A failure is only logged.
    static void ReadyForDesignation(Scene& scene);

    void returnButtonPressed();
    /// Hosts send this, but there is nothing to switch on.
    void enableSoundOniOS() {}

private:
    void update() override;
};

}  // namespace lumenstage
