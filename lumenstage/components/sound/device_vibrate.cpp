/*
 * Vibrates the device in repeated pulses from a task that waits between them.
 */
#include "lumenstage/components/sound/device_vibrate.h"

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void DeviceVibrate::describe(ComponentType<DeviceVibrate>& type) {
    type.operation("VibrateForSeconds", &DeviceVibrate::VibrateForSeconds);
}

Task DeviceVibrate::vibrate(float seconds) {
    constexpr float kPulseInterval = 0.1F;
    // The last pulse goes on for about this long.
    constexpr float kPulseLength = 0.5F;
    float counted = 0;
    // The check follows the pulse, so zero or negative seconds still give one. For 0.75 seconds
    // the sums are 0.6, 0.7 and 0.8, which makes three pulses.
    do {
        counted += kPulseInterval;
        platform().application.vibrate();
        co_await waitSeconds(kPulseInterval);
    } while (counted + kPulseLength < seconds);
}

}  // namespace lumenstage
