#pragma once

#include <array>

#include "lumenstage/scene/canvas/canvas.h"

namespace lumenstage {

enum class StackDirection { Column, Row };

constexpr auto namesOf(StackDirection) {
    return std::array{"Column", "Row"};
}

/// Lines up the rectangles of its active children, centred, and takes the height that they need.
/// A text is as high as its lines and a stack as its children; a control or any other child keeps
/// its size delta.
class Stack : public CanvasElement {
public:
    static void describe(ComponentType<Stack>& type);

    /// Done in the layout phase of every frame.
    void arrange();

    StackDirection direction = StackDirection::Column;
    /// Left and right, and above and below.
    Vec2 padding{0};
    float spacing = 0;
    /// Whether the children are given the whole width, in equal shares in a row.
    bool fillsWidth = true;

private:
    template <class Visit>
    void forEachItem(Visit visit) const;
    /// Gives the children their sizes and returns the space that they take together.
    Vec2 measure(float innerWidth) const;
};

/// Lays out the object and all below it now, rather than at the end of the frame.
void rebuildLayout(SceneObject& object);

}  // namespace lumenstage
