#pragma once

#include <array>
#include <optional>

#include "lumenstage/scene/canvas/layout_rect.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// The base of the components that occupy their object's rectangle. It adds one if none is
/// authored.
class CanvasElement : public Component {
public:
    LayoutRect& rect() const;

protected:
    CanvasElement() = default;

    void wake() override { rect(); }
};

enum class CanvasSpace { Screen, World };

constexpr auto namesOf(CanvasSpace) {
    return std::array{"Screen", "World"};
}

/// The sheet on which the objects below it are drawn, each over its parent and earlier siblings.
///
/// A screen canvas covers the screen wherever its parents are, so that the world positions on it
/// are screen points. A world canvas stands in the scene, readable when seen along its forward
/// axis.
class Canvas : public CanvasElement {
public:
    static void describe(ComponentType<Canvas>& type);

    /// Keeps a screen canvas on the screen.
    void fit();
    /// The ray that a screen point casts onto this canvas; none if no camera sees it.
    std::optional<Ray> rayThrough(Vec2 screenPoint) const;

    CanvasSpace space = CanvasSpace::Screen;
    /// Screen canvases with a higher number lie on top.
    int sortingOrder = 0;
    /// Through which a world canvas is touched; while empty or off, the first camera.
    Handle<Camera> worldCamera;

private:
    void wake() override { fit(); }
};

/// Fades or switches off all that is on its object and below.
class CanvasGroup : public Component {
public:
    static void describe(ComponentType<CanvasGroup>& type);

    /// False if an enabled group on the object or above it is not interactable.
    static bool allowsInteraction(const SceneObject& object);

    float alpha = 1;
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksRaycasts = true;
};

/// The object's T if it has one that is enabled.
template <class T>
T* findEnabled(const SceneObject& object) {
    T* component = object.find<T>();
    return component && component->enabled() ? component : nullptr;
}

}  // namespace lumenstage
