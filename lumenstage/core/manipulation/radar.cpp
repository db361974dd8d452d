/*
 * Each frame the tracked object is projected into the viewport, where the screen spans 0 to 1 on
 * both axes. If it lies outside and is far enough away, the indicator is shown and `pointTo` moves
 * it to the border; otherwise it is hidden. The middle of the screen is measured once, in `start`.
 * `RadarSetter` routes its operations through `forward`, which finds the radar when it is first
 * needed.
 */
#include "lumenstage/core/manipulation/radar.h"

#include <algorithm>

#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void RadarArrow::describe(ComponentType<RadarArrow>& type) {
    type.field("ARCamera", &RadarArrow::ARCamera)
        .ignored("gotTolerance")
        .field("tolerance", &RadarArrow::tolerance)
        .field("minimumDistanceSquared", &RadarArrow::minimumDistanceSquared)
        .field("trackedObject", &RadarArrow::trackedObject)
        .field("radarIndicatorObject", &RadarArrow::radarIndicatorObject)
        .field("displaySprite", &RadarArrow::displaySprite)
        .operation("SetTrackedObject", &RadarArrow::SetTrackedObject)
        .operation("SetSprite", &RadarArrow::SetSprite)
        .operation("SetTolerance", &RadarArrow::SetTolerance)
        .operation("SetMinimumDistance", &RadarArrow::SetMinimumDistance);
}

void RadarArrow::start() {
    centerOfScreen_ = Vec3(platform().screen.size() / 2, 0);
}

void RadarArrow::update() {
    if (!trackedObject) {
        radarIndicatorObject->setActive(false);
        return;
    }
    const Camera& camera = Camera::keepFirst(scene(), ARCamera);
    const Vec3 position = trackedObject->transform().position();
    const Vec3 seen = camera.worldToViewport(position);
    // A negative z lies behind the camera. With a tolerance of 0.5, x and y from -0.5 to 1.5 still
    // count as in view.
    const bool outside = seen.z < 0 || std::min(seen.x, seen.y) < -tolerance ||
                         std::max(seen.x, seen.y) > 1 + tolerance;
    // Compares squares, which saves a root; `SetMinimumDistance` squares its argument to match.
    const bool shown =
        outside && squaredLength(position - camera.transform().position()) > minimumDistanceSquared;
    radarIndicatorObject->setActive(shown);
    if (shown) {
        pointTo(seen);
    }
}

void RadarArrow::pointTo(Vec3 viewportPoint) const {
    Vec3 offset = viewportPoint - Vec3(0.5F, 0.5F, 0);
    if (viewportPoint.z < 0) {
        // What is behind the camera is projected to the opposite side.
        offset *= -200;
    }
    // Dividing by the larger part puts the offset on the border of a square from -1 to 1. This
    // cancels the size of the factor above, leaving its sign, except that it makes the test for
    // the axis narrower.
    const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
    const bool isOnAxis = reach < 1e-3F;
    // Straight behind the camera there is no direction to prefer, so the bottom edge is used.
    const Vec3 toBorder = isOnAxis ? -kUp : offset / reach;
    Transform& indicator = radarIndicatorObject->transform();
    indicator.setRotation(rotationLookingAlong(kForward, {-toBorder.x, -toBorder.y, 0}));
    // The middle doubles as half the screen's size. On a 1080 by 1920 screen, the viewport point
    // (1.5, 0.75) gives (1, 0.25) and so the position (1080, 1200), on the right edge. The
    // middle's z is 0, which drops the depth.
    indicator.setPosition(centerOfScreen_ + toBorder * centerOfScreen_);
}

void RadarSetter::describe(ComponentType<RadarSetter>& type) {
    type.field("RadarArrowInstance", &RadarSetter::RadarArrowInstance)
        .operation("SetRadarTarget", &RadarSetter::SetRadarTarget)
        .operation("SetRadarSprite", &RadarSetter::SetRadarSprite)
        .operation("SetRadarRange", &RadarSetter::SetRadarRange)
        .operation("SetRadarHideDistance", &RadarSetter::SetRadarHideDistance)
        .operation("SetRadarActive", &RadarSetter::SetRadarActive);
}

// A radar found once is kept for later calls. If there is none, the setting is dropped, not
// stored, and the next call searches again.
template <class Setter, class Setting>
void RadarSetter::forward(Setter setter, Setting setting) {
    if (!RadarArrowInstance) {
        RadarArrowInstance = scene().find<RadarArrow>();
    }
    if (RadarArrowInstance) {
        std::invoke(setter, *RadarArrowInstance, std::move(setting));
    }
}

void RadarSetter::SetRadarTarget(Handle<SceneObject> target) {
    forward(&RadarArrow::SetTrackedObject, std::move(target));
}

void RadarSetter::SetRadarSprite(std::shared_ptr<Sprite> s) {
    forward(&RadarArrow::SetSprite, std::move(s));
}

// Measured in screens: 1 allows a whole screen beyond each edge.
void RadarSetter::SetRadarRange(float range) {
    forward(&RadarArrow::SetTolerance, range);
}

void RadarSetter::SetRadarHideDistance(float distance) {
    forward(&RadarArrow::SetMinimumDistance, distance);
}

void RadarSetter::SetRadarActive(bool active) {
    forward(&RadarArrow::setEnabled, active);
}

}  // namespace lumenstage
