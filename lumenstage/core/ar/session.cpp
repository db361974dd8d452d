/*
 * Switches the host's AR session on and off with a component, and passes its current frame to the
 * followers. A step in the tracking phase calls follow() on each enabled ArFollower, and
 * TrackedCamera uses it to copy the device's pose and field of view.
 */
#include "lumenstage/core/ar/session.h"

#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {

TrackingState ArSession::trackingState() const {
    return platform().ar.frame().state;
}

NotTrackingReason ArSession::notTrackingReason() const {
    return platform().ar.frame().reason;
}

void ArSession::onEnable() {
    platform().ar.setEnabled(true);
}

void ArSession::onDisable() {
    platform().ar.setEnabled(false);
}

struct ArFollower::System {
    explicit System(Scene& scene) {
        scene.addStep(FramePhase::Tracking, [&scene] {
            scene.forEachEnabled<ArFollower>([&](ArFollower& follower) {
                // Each follower is called under its own guard, which ties the call to that
                // component.
                scene.guard(follower, [&] { follower.follow(scene.platform().ar.frame()); });
            });
        });
    }
};

void ArFollower::wake() {
    // The System's constructor adds the tracking step. Since wake() is final, a derived class
    // cannot override it and so lose its calls.
    scene().shared<System>();
}

void TrackedCamera::follow(const ArFrame& frame) {
    // While tracking is lost the view stays where it last was.
    if (frame.state != TrackingState::None) {
        transform().setPosition(frame.camera.position);
        transform().setRotation(frame.camera.rotation);
        object().get<Camera>().setFieldOfView(frame.fieldOfView);
    }
}

bool CameraBackground::isRendering() const {
    return isActiveAndEnabled() && platform().ar.frame().showsCameraImage;
}

}  // namespace lumenstage
