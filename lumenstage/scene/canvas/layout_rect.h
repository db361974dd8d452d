#pragma once

#include <optional>

#include "lumenstage/scene/events/event.h"
#include "lumenstage/scene/math/geometry.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// An object's rectangle on a canvas, tied to the nearest rectangle above it, which it fills unless
/// told otherwise. The anchors are fractions of that parent, and the object's position is the
/// pivot.
///
/// Every change moves the object and those below it at once. Moving the object through its
/// transform changes the anchored position in turn.
class LayoutRect : public Component {
public:
    static void describe(ComponentType<LayoutRect>& type);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// From the pivot's place between the anchors to the pivot.
    Vec2 anchoredPosition() const;
    /// From each anchor to its corner: the bottom left and the top right.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }

    // These throw SceneError for a value that is not finite.
    void setAnchorMin(Vec2 anchor) { change(anchorMin_, anchor); }
    void setAnchorMax(Vec2 anchor) { change(anchorMax_, anchor); }
    void setPivot(Vec2 pivot) { change(pivot_, pivot); }
    void setSizeDelta(Vec2 delta) { change(sizeDelta_, delta); }
    void setAnchoredPosition(Vec2 position) { change(anchoredPosition_, position); }
    void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
    void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }
    void setOffsets(Vec2 min, Vec2 max);

    Vec2 size() const { return size_; }
    /// The bottom left corner in the object's own space.
    Vec2 corner() const { return -size_ * pivot_; }
    bool contains(Vec2 localPoint) const;
    /// Where the ray meets the rectangle's plane, in the object's own space.
    std::optional<Vec2> pointUnder(const Ray& ray) const;

    /// Null for the outermost rectangle.
    LayoutRect* parentRect() const;

    /// Catches up with a new parent, and raises `onResized` if that is due. Once a frame.
    void settle();

    /// Raised in the layout phase of a frame in which the size has changed.
    Event<> onResized;

private:
    void wake() override;

    void change(Vec2& setting, Vec2 value);
    /// Whether the size has changed.
    bool place();
    static void placeBelow(const SceneObject& object);

    Vec2 anchorMin_{0};
    Vec2 anchorMax_{1};
    Vec2 pivot_{0.5F};
    Vec2 sizeDelta_{0};
    Vec2 anchoredPosition_{0};

    Vec2 size_{0};
    Vec2 announcedSize_{0};
    /// The local position that this component last gave to its object.
    Vec2 placedAt_{0};
};

}  // namespace lumenstage
