/*
 * Applies authored view settings to the camera, the shared ambient light and the platform's
 * screen. The layer calls share one path: a name becomes a number through the scene's layer names,
 * then a mask that is cleared from or set in the camera's culling bits. The light color is written
 * once at start, while the orientation is read with the bundle and applied on waking.
 */
#include "lumenstage/components/settings/view_settings.h"

#include <array>

#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void LayerVisibility::describe(ComponentType<LayerVisibility>& type) {
    type.field("ARCamera", &LayerVisibility::ARCamera)
        .operation("HideLayer", &LayerVisibility::HideLayer)
        .operation("ShowLayer", &LayerVisibility::ShowLayer);
}

void LayerVisibility::HideLayer(const std::string& layer) {
    // Clears only this layer's bits, so other layers keep their state and hiding a hidden layer
    // changes nothing.
    Camera::keepFirst(scene(), ARCamera).cullingMask.bits &= ~maskOf(layer).bits;
}

void LayerVisibility::ShowLayer(const std::string& layer) {
    Camera::keepFirst(scene(), ARCamera).cullingMask.bits |= maskOf(layer).bits;
}

LayerMask LayerVisibility::maskOf(const std::string& layer) const {
    return LayerMask::of(scene().shared<LayerNames>().numberOf(layer));
}

void NCAmbientLightSetter::describe(ComponentType<NCAmbientLightSetter>& type) {
    type.field("NewAmbientLightColor", &NCAmbientLightSetter::NewAmbientLightColor);
}

std::string NCAmbientLightSetter::GetComments() const {
    return "Changes the ambient light color upon scene start to change experience mood.";
}

void NCAmbientLightSetter::start() {
    scene().shared<AmbientLight>().color = NewAmbientLightColor;
}

void ForceOrientation::describe(ComponentType<ForceOrientation>& type) {
    type.custom("forcedOrientation", &ForceOrientation::readOrientation);
}

void ForceOrientation::readOrientation(const Reader& reader) {
    // The order counts: a name's place plus one becomes the number, so "LandscapeLeft" at place 2
    // gives 3.
    constexpr std::array kNames{"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight",
                                "Automatic"};
    // The platform numbers them from 1. Any other number is kept, and changes nothing.
    const int number = reader.isText() ? reader.asOneOf(kNames) + 1 : reader.asInt();
    forcedOrientation = static_cast<ScreenOrientation>(number);
}

void ForceOrientation::wake() {
    using enum ScreenOrientation;
    const auto number = static_cast<int>(forcedOrientation);
    // The field can hold any number that was read, so 0 and 6 both return here before the screen
    // is touched.
    if (number < static_cast<int>(Portrait) || number > static_cast<int>(Automatic)) {
        // The host is told only of orientations that it knows.
        return;
    }
    Screen& screen = platform().screen;
    screen.setOrientation(forcedOrientation);
    if (forcedOrientation == Portrait || forcedOrientation == PortraitUpsideDown) {
        screen.setAutomaticRotation({.portrait = true, .landscape = false});
    } else if (forcedOrientation == LandscapeLeft || forcedOrientation == LandscapeRight) {
        screen.setAutomaticRotation({.portrait = false, .landscape = true});
    }
}

}  // namespace lumenstage
