/*
 * Mirrors one scene object as an item: its size, opacity and clipping, its image and text, and
 * what assistive technology is told about its control. Calling show() again makes or drops the
 * graphics as components come and go. Requests travel the other way through takePressRequest(),
 * which reads the item's flag and clears it.
 */
#include "lumenstage/device/canvas/drawn_node.h"

#include <QAccessible>

#include "lumenstage/scene/canvas/scroll_area.h"

namespace lumenstage {
namespace {

constexpr float kPressedOpacity = 0.7F;

// The two factors multiply: a group at 0.5 with a pressed button gives 0.35. Child items fade
// along, as Qt Quick multiplies opacity down the tree.
float opacityOf(const SceneObject& object) {
    const CanvasGroup* group = findEnabled<CanvasGroup>(object);
    const Button* button = findEnabled<Button>(object);
    return (group ? group->alpha : 1) * (button && button->pressed ? kPressedOpacity : 1);
}

}  // namespace

DrawnNode::DrawnNode(Stage& stage, QQuickItem& parent)
    : stage_(stage), item_(createItem(stage, "CanvasNode", parent)) {}

// Makes the counterpart when an enabled component is first seen, and destroys it once that is gone
// or disabled.
template <class Source, class Drawn>
void DrawnNode::showGraphic(const SceneObject& object, std::optional<Drawn>& drawn) {
    if (const Source* source = findEnabled<Source>(object)) {
        (drawn ? *drawn : drawn.emplace(stage_, *item_)).show(*source);
    } else {
        drawn.reset();
    }
}

void DrawnNode::show(const SceneObject& object) {
    const LayoutRect* rect = object.find<LayoutRect>();
    const Vec2 size = rect ? glm::max(rect->size(), 0.0F) : Vec2(0);
    item_->setSize({size.x, size.y});
    item_->setOpacity(opacityOf(object));
    item_->setClip(object.find<ScrollArea>() != nullptr);
    // Undoes the hiding of an item whose object was left out of an earlier pass.
    item_->setVisible(true);
    showGraphic<Image>(object, image_);
    showGraphic<Text>(object, text_);
    describeControl(findEnabled<Control>(object));
}

bool DrawnNode::takePressRequest() {
    const bool requested = item_->property("pressRequested").toBool();
    item_->setProperty("pressRequested", false);
    return requested;
}

// Without an enabled control, role and label are emptied, since an earlier call may have set them.
// A slider that cannot be moved is announced as a progress bar, but still gives its value.
void DrawnNode::describeControl(const Control* control) {
    QAccessible::Role role = control ? QAccessible::Pane : QAccessible::NoRole;
    const auto* button = dynamic_cast<const Button*>(control);
    if (button) {
        role = QAccessible::Button;
    } else if (const auto* slider = dynamic_cast<const Slider*>(control)) {
        role = slider->interactable ? QAccessible::Slider : QAccessible::ProgressBar;
        item_->setProperty("value", slider->value());
    }
    item_->setProperty("role", int{role});
    item_->setProperty(
        "label",
        control ? QString::fromStdString(button ? button->caption() : control->label) : QString());
}

}  // namespace lumenstage
