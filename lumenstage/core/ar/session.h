#pragma once

#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/platform/ar_tracker.h"

namespace lumenstage {

/// The host's AR session runs for as long as this is enabled.
class ArSession : public Component {
public:
    TrackingState trackingState() const;
    NotTrackingReason notTrackingReason() const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// The base of the components that copy something from the AR session into the scene. They do so at
/// the start of each frame, before anything else can look at it.
class ArFollower : public Component {
protected:
    ArFollower() = default;

private:
    struct System;

    virtual void follow(const ArFrame& frame) = 0;
    void wake() final;
};

/// Gives its object the pose of the device, and its Camera the device camera's field of view.
class TrackedCamera : public ArFollower {
private:
    void follow(const ArFrame& frame) override;
};

/// Stands for the device camera's image, which is drawn behind the scene.
class CameraBackground : public Component {
public:
    bool isRendering() const;
};

}  // namespace lumenstage
