#pragma once

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// Turns its object to the viewer every frame.
class Billboard : public Component {
public:
    static void describe(ComponentType<Billboard>& type);

    /// Without one, the scene's camera is taken.
    Handle<SceneObject> ARCamera;
    /// A canvas is read from behind, so it turns its back to the viewer.
    bool isUI = true;
    /// The most that it tilts, in degrees.
    float maxXRotation = 180;

private:
    void update() override;
};

/// Eases its object toward the viewer, but no farther than an angle from where it first faced.
class LimitedBillboard : public Component {
public:
    static void describe(ComponentType<LimitedBillboard>& type);

    /// Measures the angle from where the object faces now, as enabling does.
    void SetTargetPosition();

    Handle<SceneObject> ARCamera;
    bool isUI = true;
    float maxDeflection = 180;

private:
    void onEnable() override { SetTargetPosition(); }
    void update() override;

    Vec3 startTargetPosition_{0};
};

/// Turns its object to the viewer, and a third of the way back wherever that takes it past a limit
/// on its tilt or turn since the start.
class SuperBillboard : public Component {
public:
    static void describe(ComponentType<SuperBillboard>& type);

    // In degrees.
    int xLimit = 0;
    int yLimit = 0;

private:
    void start() override;
    void update() override;

    Vec3 startingEulers_{0};
    Handle<SceneObject> cameraTransform_;
};

/// Turns its object to a point or to another object every frame.
class Looker : public Component {
public:
    static void describe(ComponentType<Looker>& type);

    /// Whether the two vectors count, rather than the two objects.
    bool useVectors = false;
    /// Without it, up is the world's.
    bool useUp = true;
    Vec3 targetPosition{0};
    /// Taken as a direction.
    Vec3 optionalUpPosition{0};
    Handle<SceneObject> targetTransform;
    Handle<SceneObject> optionalUpTransform;

private:
    void update() override;
};

}  // namespace lumenstage
