/*
 * Lays screen canvases over the screen and turns screen points into rays for touches. fit()
 * cancels the scale, rotation and position that a screen canvas gets from its parents, while a
 * world canvas stays as it stands and is reached through a camera. The settings of canvas groups
 * are looked up through the parents whenever they are asked for.
 */
#include "lumenstage/scene/canvas/canvas.h"

#include "lumenstage/scene/platform/screen.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Rays onto a screen canvas start this far in front of it, since what is on it may be tilted.
constexpr float kScreenDepth = 4096;

}  // namespace

LayoutRect& CanvasElement::rect() const {
    return object().findOrAdd<LayoutRect>();
}

void Canvas::describe(ComponentType<Canvas>& type) {
    type.field("space", &Canvas::space)
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("worldCamera", &Canvas::worldCamera);
}

void Canvas::fit() {
    LayoutRect& sheet = rect();
    const SceneObject* parent = object().parent();
    // Under a parent scaled by 2 this is 0.5, which brings the canvas back to world scale 1. A
    // parent scale of 0 gives infinity, and the canvas is then left as it is.
    const Vec3 undoneScale = 1.0F / (parent ? parent->transform().worldScale() : Vec3(1));
    if (space == CanvasSpace::World || !isFinite(undoneScale)) {
        return;
    }
    const Vec2 screen = platform().screen.size();
    // With both anchors in one point there is no space between them, so the size delta is the
    // whole size.
    sheet.setAnchorMax(sheet.anchorMin());
    sheet.setSizeDelta(screen);
    transform().setLocalScale(undoneScale);
    transform().setRotation(kNoRotation);
    // The position is the pivot's: on a screen 800 wide, a pivot of 0.5 goes to x = 400 and the
    // left edge to 0.
    transform().setPosition(Vec3(screen * sheet.pivot(), 0));
}

std::optional<Ray> Canvas::rayThrough(Vec2 screenPoint) const {
    if (space == CanvasSpace::Screen) {
        return Ray{Vec3(screenPoint, -kScreenDepth), kForward};
    }
    const Camera* camera = worldCamera && worldCamera->isActiveAndEnabled()
                               ? worldCamera.get()
                               : Camera::first(scene());
    if (!camera || !camera->cullingMask.contains(object().layer())) {
        return std::nullopt;
    }
    return camera->rayThrough(screenPoint);
}

void CanvasGroup::describe(ComponentType<CanvasGroup>& type) {
    type.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    const CanvasGroup* group = findEnabled<CanvasGroup>(object);
    return (!group || group->interactable) &&
           (!object.parent() || allowsInteraction(*object.parent()));
}

}  // namespace lumenstage
