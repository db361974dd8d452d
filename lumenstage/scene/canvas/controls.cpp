/*
 * Gives buttons and sliders their behaviour on top of one shared test of whether a control can be
 * used. A button makes that test at the moment of the click. A slider stores its value as given
 * and bounds it on reading; a drag turns a point into a value, and the late update moves the fill
 * and the handle to match.
 */
#include "lumenstage/scene/canvas/controls.h"

#include <algorithm>
#include <cmath>

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void Control::describe(ComponentType<Control>& type) {
    type.field("interactable", &Control::interactable).field("label", &Control::label);
}

bool Control::isUsable() const {
    return isActiveAndEnabled() && interactable && CanvasGroup::allowsInteraction(object());
}

void Button::describe(ComponentType<Button>& type) {
    type.inherits<Control>().field("onClick", &Button::onClick);
}

void Button::click() const {
    if (isUsable()) {
        onClick.invoke();
    }
}

const std::string& Button::caption() const {
    const Text* text = label.empty() ? object().findInChildren<Text>() : nullptr;
    return text ? text->text : label;
}

void Slider::describe(ComponentType<Slider>& type) {
    type.inherits<Control>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .property("value", &Slider::value, &Slider::setValue)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

float Slider::value() const {
    return value_ > minValue ? std::min(value_, maxValue) : minValue;
}

void Slider::setValue(float value) {
    const float before = this->value();
    // Stored unbounded, so the order in which value and range are set does not matter: 5 reads as
    // 1 while maxValue is 1, and as 5 once it is 10.
    value_ = value;
    // An authored value is set before the slider is enabled, and is no change.
    if (this->value() != before && isActiveAndEnabled()) {
        onValueChanged.invoke(this->value());
    }
}

float Slider::share() const {
    // In double, since the difference of two huge floats can overflow a float. An empty range
    // gives 0 rather than a division by zero.
    const double range = static_cast<double>(maxValue) - minValue;
    return range > 0 ? static_cast<float>((static_cast<double>(value()) - minValue) / range) : 0;
}

void Slider::drag(Vec2 point) {
    const float width = rect().size().x;
    if (width > 0) {
        // With a width of 200 and the corner at -100, x = -50 gives a quarter of the range. Points
        // beyond the edges overshoot it, and value() brings them back.
        setValue(std::lerp(minValue, maxValue, (point.x - rect().corner().x) / width));
    }
}

void Slider::lateUpdate() {
    if (fillRect) {
        fillRect->setAnchorMax({share(), fillRect->anchorMax().y});
    }
    if (handleRect) {
        handleRect->setAnchorMin({share(), handleRect->anchorMin().y});
        handleRect->setAnchorMax({share(), handleRect->anchorMax().y});
    }
}

}  // namespace lumenstage
