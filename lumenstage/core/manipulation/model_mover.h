#pragma once

#include <span>

#include "lumenstage/scene/drawing/camera.h"

namespace lumenstage {

class Animator;
class Projector;
struct Touch;

/// Lets the user drag its object along detected planes with one finger, and turn and scale it with
/// two. A gesture must begin on one of the object's own colliders.
class ModelMover : public Component {
public:
    enum class TouchState { NoTouch, OneTouch, TwoTouch };

    static void describe(ComponentType<ModelMover>& type);

    /// Switches manipulation, and the object's colliders with it.
    void SetActive(bool isOn);
    /// Sets the limits, and brings the present scale within them.
    void SetScales(float min, float max);

    TouchState state() const { return state_; }

    float minScale = 0.5F;
    float maxScale = 2;
    bool active = true;
    /// Scaled along with the object, if it is set.
    Handle<Projector> proj;
    bool hasEverDragged = false;
    bool hasEverScaled = false;

private:
    /// What a pinch began with.
    struct PinchStart {
        Quat rotation = kNoRotation;
        float touchAngle = 0;
        float differenceMagnitude = 0;
        float scale = 0;
        float projOrth = 0;
        float projPlane = 0;
    };

    void start() override;
    void update() override;

    TouchState stateFor(std::span<const Touch> touches) const;
    bool isGrabbedBy(std::span<const Touch> touches) const;
    bool isUnder(Vec2 screenPoint) const;
    void beginGesture(Vec2 screenPoint);
    void beginPinch(Vec2 difference);
    /// False if no plane is there, in which case the object is back where the gesture began.
    bool followPlane(Vec2 screenPoint);
    void drag(Vec2 screenPoint);
    void pinch(Vec2 difference);
    void setManipulating(bool manipulating) const;

    TouchState state_ = TouchState::NoTouch;
    Plane currentPlane_;
    Vec3 objStartingPosition_{0};
    Vec2 offsetFromDragToPosition_{0};
    PinchStart starting_;
    Handle<Animator> anim_;
    Handle<Camera> currentCamera_;
};

/// Lets events switch manipulation: of one mover or, without one, of all in the scene.
class AnchorSetter : public Component {
public:
    static void describe(ComponentType<AnchorSetter>& type);

    void SetModelMoverActive(bool isActive);

    Handle<ModelMover> modelMover;
};

/// Bundles may carry it and wire its operations, but grabbing has no effect.
class FloatingModelMover : public Component {
public:
    static void describe(ComponentType<FloatingModelMover>& type);

    void AcquireCamera();
    void Grab() {}
    void LetGo() {}

    Handle<Camera> targetCamera;
    Handle<SceneObject> targetCameraTransform;
    Handle<ModelMover> d;
    bool requireHeld = false;

private:
    void start() override { AcquireCamera(); }
};

}  // namespace lumenstage
