#pragma once

#include <memory>
#include <optional>

#include "lumenstage/device/canvas/drawn_graphics.h"
#include "lumenstage/scene/canvas/controls.h"

namespace lumenstage {

/// The item that stands for one object on a canvas, with the object's graphics in it.
class DrawnNode {
public:
    DrawnNode(Stage& stage, QQuickItem& parent);

    QQuickItem& item() const { return *item_; }

    /// Brings everything but the placement up to date.
    void show(const SceneObject& object);
    /// Whether assistive technology has asked to press it since the last call.
    bool takePressRequest();

private:
    template <class Source, class Drawn>
    void showGraphic(const SceneObject& object, std::optional<Drawn>& drawn);
    void describeControl(const Control* control);

    Stage& stage_;
    std::unique_ptr<QQuickItem> item_;
    std::optional<DrawnImage> image_;
    std::optional<DrawnText> text_;
};

}  // namespace lumenstage
