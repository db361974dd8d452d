#pragma once

#include <memory>

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/drawing/camera.h"

namespace lumenstage {

/// Shows an indicator of a screen canvas at the screen's edge, on the side where an object that is
/// out of view can be found. The indicator's up axis points to the middle of the screen.
class RadarArrow : public Component {
public:
    static void describe(ComponentType<RadarArrow>& type);

    void SetTrackedObject(Handle<SceneObject> g) { trackedObject = std::move(g); }
    void SetSprite(std::shared_ptr<Sprite> s) { displaySprite->sprite = std::move(s); }
    void SetTolerance(float t) { tolerance = t; }
    void SetMinimumDistance(float m) { minimumDistanceSquared = m * m; }

    Handle<Camera> ARCamera;
    /// How far outside the screen, in screens, the object still counts as in view.
    float tolerance = 0.5F;
    /// An object nearer than this is never pointed to.
    float minimumDistanceSquared = 0.11F;
    Handle<SceneObject> trackedObject;
    Handle<SceneObject> radarIndicatorObject;
    Handle<Image> displaySprite;

private:
    void start() override;
    void update() override;
    void pointTo(Vec3 viewportPoint) const;

    Vec3 centerOfScreen_{0};
};

/// Lets events configure a radar: its own or else the scene's first. Without one it does nothing.
class RadarSetter : public Component {
public:
    static void describe(ComponentType<RadarSetter>& type);

    void SetRadarTarget(Handle<SceneObject> target);
    void SetRadarSprite(std::shared_ptr<Sprite> s);
    void SetRadarRange(float range);
    void SetRadarHideDistance(float distance);
    /// A radar that is switched off leaves its indicator as it was.
    void SetRadarActive(bool active);

    Handle<RadarArrow> RadarArrowInstance;

private:
    template <class Setter, class Setting>
    void forward(Setter setter, Setting setting);
};

}  // namespace lumenstage
