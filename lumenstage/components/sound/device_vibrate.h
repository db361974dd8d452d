#pragma once

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

class DeviceVibrate : public Component {
public:
    static void describe(ComponentType<DeviceVibrate>& type);

    /// Pulses at least once. Several calls run side by side.
    void VibrateForSeconds(float seconds) { startTask(vibrate(seconds)); }

private:
    Task vibrate(float seconds);
};

}  // namespace lumenstage
