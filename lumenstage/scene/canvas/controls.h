#pragma once

#include <string>

#include "lumenstage/scene/canvas/canvas.h"

namespace lumenstage {

/// An element that the user works with a finger, which may land on it or on anything below it.
class Control : public CanvasElement {
public:
    static void describe(ComponentType<Control>& type);

    /// Whether it is enabled and interactable, and no canvas group forbids its use.
    bool isUsable() const;

    bool interactable = true;
    /// What assistive technology calls it.
    std::string label;

protected:
    Control() = default;
};

/// A control that follows a finger. The points are in the space of its own object.
class DraggedControl : public Control {
public:
    /// Whether it takes the finger as it lands, rather than once it has moved a little.
    virtual bool grabsAtOnce() const = 0;
    virtual void beginDrag(Vec2 point) = 0;
    virtual void drag(Vec2 point) = 0;
    virtual void endDrag() {}
};

struct PointerEvent {
    Vec2 screenPoint{0};
};

/// A second base for a component that wants to know when a drag on its object, or below it, ends.
class DragEndListener {
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragEndListener() = default;
};

class Button : public Control {
public:
    static void describe(ComponentType<Button>& type);

    /// Raises `onClick` if the button is usable.
    void click() const;
    /// The label or, without one, the first text on the button.
    const std::string& caption() const;

    Event<> onClick;
    /// Whether a finger is on it.
    bool pressed = false;
};

/// A value in a range, shown from left to right. One that is not interactable is a progress bar.
class Slider : public DraggedControl {
public:
    static void describe(ComponentType<Slider>& type);

    /// Within the range.
    float value() const;
    void setValue(float value);
    /// The value's place in the range, from 0 to 1.
    float share() const;

    bool grabsAtOnce() const override { return true; }
    void beginDrag(Vec2 point) override { drag(point); }
    void drag(Vec2 point) override;

    float minValue = 0;
    float maxValue = 1;
    /// Their horizontal anchors follow the value. Both are optional.
    Handle<LayoutRect> fillRect;
    Handle<LayoutRect> handleRect;
    Event<float> onValueChanged;

private:
    void lateUpdate() override;

    float value_ = 0;
};

}  // namespace lumenstage
