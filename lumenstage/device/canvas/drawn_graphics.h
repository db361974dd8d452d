#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lumenstage/device/canvas/sprite_item.h"
#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

class Stage;

/// An Image's counterpart, inside the item of its object.
class DrawnImage {
public:
    DrawnImage(Stage& stage, QQuickItem& node);

    void show(const Image& image);

private:
    std::unique_ptr<QQuickItem> item_;
    /// Only while the image has a sprite.
    std::optional<SpriteItem> picture_;
};

/// A Text's counterpart, inside the item of its object.
class DrawnText {
public:
    DrawnText(Stage& stage, QQuickItem& node);

    void show(const Text& text);

private:
    std::unique_ptr<QQuickItem> item_;
    std::string text_;
    std::optional<Lettering> lettering_;
};

/// Makes an item of one of the module's QML files.
std::unique_ptr<QQuickItem> createItem(Stage& stage, const QString& type, QQuickItem& parent);

}  // namespace lumenstage
