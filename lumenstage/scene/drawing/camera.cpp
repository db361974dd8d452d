/*
 * Finds the camera to view a scene through and converts between world, viewport and screen points.
 * keepFirst() and keepViewer() search through first() only when the caller's handle is empty. The
 * conversions share halfView(), which combines the field of view with the current screen size, so
 * they follow a change of either.
 */
#include "lumenstage/scene/drawing/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

// Goes depth first: an object's own usable camera wins over those below it, and an earlier child's
// over a later one's. Inactive children are skipped with all below them.
Camera* firstBelow(const SceneObject& object) {
    Camera* found = object.find<Camera>();
    if (found && found->isActiveAndEnabled()) {
        return found;
    }
    found = nullptr;
    for (const auto& child : object.children()) {
        if (!found && child->activeInHierarchy()) {
            found = firstBelow(*child);
        }
    }
    return found;
}

}  // namespace

void Camera::describe(ComponentType<Camera>& type) {
    type.property("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("cullingMask", &Camera::cullingMask)
        .field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::first(const Scene& scene) {
    // The hierarchy is walked only when there is a choice to make.
    Camera* last = nullptr;
    int count = 0;
    scene.forEachEnabled<Camera>([&](Camera& camera) {
        last = &camera;
        ++count;
    });
    Camera* found = count > 1 ? firstBelow(scene.root()) : nullptr;
    // `last` is the answer for a single camera, and the fallback if the walk finds none.
    return found ? found : last;
}

Camera& Camera::keepFirst(const Scene& scene, Handle<Camera>& kept) {
    if (!kept) {
        kept = first(scene);
    }
    return required(kept, "the scene has no camera");
}

const Transform& Camera::keepViewer(const Scene& scene, Handle<SceneObject>& kept) {
    if (!kept) {
        kept = required(first(scene), "the scene has no camera").object();
    }
    return kept->transform();
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    // The conjugate of a unit rotation is its inverse, so this gives the point in the camera's own
    // axes, with z as the depth.
    const Vec3 seen = glm::conjugate(transform().rotation()) * (point - transform().position());
    // A point level with the camera is far off to its side rather than infinitely so.
    const float depth = std::abs(seen.z) < 1e-6F ? 1e-6F : seen.z;
    // With a field of view of 90 degrees half the height is 1, so a point 1 up at depth 2 gets y =
    // 0.75. The signed depth is what mirrors points behind the camera.
    return {Vec2(seen) / (halfView() * depth) * 0.5F + 0.5F, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec3(screenSize(), 1);
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    // Undoes the viewport mapping: on a screen 1000 pixels wide, x = 750 becomes 0.5 of the half
    // width.
    const Vec3 atDepthOne =
        transform().rotation() * Vec3((screenPoint / screenSize() * 2.0F - 1.0F) * halfView(), 1);
    // The vector must be scaled before it is normalised: its depth is exactly 1, so `nearClip`
    // times it lies on the near plane even towards the corners.
    return {transform().position() + atDepthOne * nearClip, glm::normalize(atDepthOne)};
}

void Camera::setFieldOfView(float degrees) {
    // NaN fails the comparison and so becomes 1.
    fieldOfView_ = degrees > 1 ? std::min(degrees, 179.0F) : 1;
}

Vec2 Camera::screenSize() const {
    return platform().screen.size();
}

Vec2 Camera::halfView() const {
    const float height = std::tan(glm::radians(fieldOfView_) / 2);
    return {height * screenSize().x / screenSize().y, height};
}

}  // namespace lumenstage
