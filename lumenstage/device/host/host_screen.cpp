/*
 * Keeps the wishes about the screen in one struct and sends it whole after each change, so a new
 * wish does not drop an earlier one.
 */
#include "lumenstage/device/host/host_screen.h"

#include <glm/common.hpp>

namespace lumenstage {

void HostScreen::keepAwake() {
    wishes_.keep_awake = true;
    host_.call(&lumenstage_host::configure_screen, &wishes_);
}

void HostScreen::setOrientation(ScreenOrientation orientation) {
    wishes_.orientation = static_cast<int>(orientation);
    host_.call(&lumenstage_host::configure_screen, &wishes_);
}

void HostScreen::setAutomaticRotation(AutomaticRotation rotation) {
    wishes_.rotates_to_portrait = rotation.portrait;
    wishes_.rotates_to_landscape = rotation.landscape;
    host_.call(&lumenstage_host::configure_screen, &wishes_);
}

// Each side is at least 1: (0, 720) becomes (1, 720). A density that is not above zero leaves the
// former one.
void HostScreen::setMeasures(glm::ivec2 size, float dotsPerInch) {
    size_ = glm::max(size, 1);
    if (dotsPerInch > 0) {
        dotsPerInch_ = dotsPerInch;
    }
}

}  // namespace lumenstage
