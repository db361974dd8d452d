#pragma once

#include "lumenstage/scene/math/geometry.h"
#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/objects/layers.h"

namespace lumenstage {

/// A perspective view along its object's forward axis that fills the screen. The scene is drawn
/// through the first one.
class Camera : public Component {
public:
    static void describe(ComponentType<Camera>& type);

    /// The first enabled camera of an active object, in hierarchy order; null when there is none.
    static Camera* first(const Scene& scene);
    /// Fills `kept` with first() if it is empty. Throws MissingObjectError if it stays empty.
    static Camera& keepFirst(const Scene& scene, Handle<Camera>& kept);
    /// The same for a reference that may name any object as the viewer.
    static const Transform& keepViewer(const Scene& scene, Handle<SceneObject>& kept);

    /// x and y run from 0 to 1 across the screen; z is the depth, negative behind the camera, where
    /// x and y are mirrored.
    Vec3 worldToViewport(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 worldToScreen(Vec3 point) const;
    /// Starts on the near clipping plane.
    Ray rayThrough(Vec2 screenPoint) const;

    /// Vertical, in degrees, held within 1 to 179.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);

    float nearClip = 0.05F;
    float farClip = 500;
    LayerMask cullingMask = kAllLayers;
    /// Shown where nothing is drawn, unless the device camera's image is.
    Color backgroundColor{0, 0, 0, 1};

private:
    Vec2 screenSize() const;
    /// Half the width and height of what is seen at a depth of 1.
    Vec2 halfView() const;

    float fieldOfView_ = 60;
};

}  // namespace lumenstage
