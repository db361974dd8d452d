/*
 * Links the scene to the host application: it tells an Android activity that the scene is ready,
 * and quits on the host's message or on the escape key. Both ways of quitting go through the same
 * platform call.
 */
#include "lumenstage/core/host/native_os_bridge.h"

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/host_classes.h"
#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void nativeOSBridgeScript::describe(ComponentType<nativeOSBridgeScript>& type) {
    type.operation("returnButtonPressed", &nativeOSBridgeScript::returnButtonPressed)
        .operation("enableSoundOniOS", &nativeOSBridgeScript::enableSoundOniOS);
}

void nativeOSBridgeScript::ReadyForDesignation(Scene& scene) {
    try {
        // The class and method are looked up by name, so these strings must match the host's.
        scene.platform().hostClasses.callStatic(
            "com.brenlow.native_ar.ConfigurableScenicPlayerActivity", "scenicReady");
        scene.log().info("Attempted to send Java call");
    } catch (const std::exception&) {
        // This is logged for any standard exception from the call, not just for a missing method,
        // and the scene carries on.
        scene.log().info("Can't find Java method scenicReady()!");
    }
}

void nativeOSBridgeScript::returnButtonPressed() {
    platform().application.quit();
}

void nativeOSBridgeScript::update() {
    if (platform().input.wasPressed(kEscapeKey)) {
        platform().application.quit();
    }
}

}  // namespace lumenstage
