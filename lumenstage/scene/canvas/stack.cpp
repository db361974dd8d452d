/*
 * Lines up child rectangles in a column or row and fits the stack's own height to them. arrange()
 * has measure() settle the items' anchors and sizes, then sizes the stack, then places the items.
 * A nested stack is arranged through fitHeight() while its parent is measuring, so its height is
 * known before the parent adds it up.
 */
#include "lumenstage/scene/canvas/stack.h"

#include <algorithm>

#include "lumenstage/scene/canvas/controls.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

const Vec2 kTopCenter{0.5F, 1};

void fitHeight(LayoutRect& item) {
    if (Stack* stack = findEnabled<Stack>(item.object())) {
        stack->arrange();
    } else if (Text* text = findEnabled<Text>(item.object());
               text && !item.object().find<Control>()) {
        item.setSizeDelta({item.sizeDelta().x, text->preferredHeight()});
    }
}

}  // namespace

void Stack::describe(ComponentType<Stack>& type) {
    type.field("direction", &Stack::direction)
        .field("padding", &Stack::padding)
        .field("spacing", &Stack::spacing)
        .field("fillsWidth", &Stack::fillsWidth);
}

template <class Visit>
void Stack::forEachItem(Visit visit) const {
    for (const auto& child : object().children()) {
        if (LayoutRect* item = child->activeSelf() ? child->find<LayoutRect>() : nullptr) {
            visit(*item);
        }
    }
}

void Stack::arrange() {
    LayoutRect& own = rect();
    const Vec2 content = measure(own.size().x - 2 * padding.x);
    const LayoutRect* parent = own.parentRect();
    // The size delta comes on top of the height that the anchors already span. For a needed height
    // of 300 in a parent 400 high, anchors from 0 to 0.5 span 200, which leaves a delta of 100.
    const float anchoredHeight =
        parent ? parent->size().y * (own.anchorMax().y - own.anchorMin().y) : 0;
    own.setSizeDelta({own.sizeDelta().x, content.y + 2 * padding.y - anchoredHeight});

    float taken = 0;
    forEachItem([&](LayoutRect& item) {
        const Vec2 size = item.size();
        const bool isColumn = direction == StackDirection::Column;
        // Centres are measured from the top centre. Column items 40 and 20 high with a spacing of
        // 10 land at -20 and -60; row items 60 and 40 wide with the same spacing land at -25 and
        // 35.
        const Vec2 center = isColumn ? Vec2(0, -taken - size.y / 2)
                                     : Vec2(taken + (size.x - content.x) / 2, -content.y / 2);
        // The anchored position places the pivot, so the centre is shifted by the pivot's offset
        // from the item's middle.
        item.setAnchoredPosition(center + (item.pivot() - 0.5F) * size - Vec2(0, padding.y));
        taken += (isColumn ? size.y : size.x) + spacing;
    });
}

Vec2 Stack::measure(float innerWidth) const {
    float count = 0;
    forEachItem([&](LayoutRect& /*item*/) { ++count; });
    // Without items this stays 0 rather than becoming one negative gap.
    const float gaps = std::max(count - 1, 0.0F) * spacing;
    const bool isColumn = direction == StackDirection::Column;

    Vec2 sum{0};
    Vec2 largest{0};
    forEachItem([&](LayoutRect& item) {
        item.setAnchorMin(kTopCenter);
        item.setAnchorMax(kTopCenter);
        if (fillsWidth) {
            // In a row, 100 units shared by three items with a spacing of 5 give each 30. The
            // count is at least 1 here, since this runs once per item.
            const float width = isColumn ? innerWidth : (innerWidth - gaps) / count;
            item.setSizeDelta({width, item.sizeDelta().y});
        }
        // Must follow the width, which a nested stack reads to size its own items.
        fitHeight(item);
        sum += item.size();
        largest = glm::max(largest, item.size());
    });
    return isColumn ? Vec2(largest.x, sum.y + gaps) : Vec2(sum.x + gaps, largest.y);
}

void rebuildLayout(SceneObject& object) {
    for (Stack* stack : object.findAllInChildren<Stack>()) {
        if (stack->enabled()) {
            stack->arrange();
        }
    }
}

}  // namespace lumenstage
