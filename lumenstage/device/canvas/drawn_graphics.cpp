/*
 * Carries an Image or a Text over to the properties of a QML item inside its object's node. An
 * image without a sprite is left to that item to draw as a box, and one with a sprite gets a
 * SpriteItem inside it. A text remembers its last string and lettering, so that font and string
 * are set only when they change.
 */
#include "lumenstage/device/canvas/drawn_graphics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lumenstage/device/canvas/font_typesetter.h"
#include "lumenstage/device/render/conversions.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/scene/canvas/controls.h"

namespace lumenstage {
namespace {

// Indexed by the numeric values of the alignment enums, so the order here must match theirs.
constexpr std::array kHorizontal{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
constexpr std::array kVertical{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

}  // namespace

std::unique_ptr<QQuickItem> createItem(Stage& stage, const QString& type, QQuickItem& parent) {
    return std::unique_ptr<QQuickItem>(
        qobject_cast<QQuickItem*>(stage.create(type, parent).release()));
}

DrawnImage::DrawnImage(Stage& stage, QQuickItem& node)
    : item_(createItem(stage, "CanvasImage", node)) {}

void DrawnImage::show(const Image& image) {
    // Held between 0 and 1. NaN becomes 0 too, because it fails the comparison.
    item_->setProperty("fillAmount", image.fillAmount > 0 ? std::min(image.fillAmount, 1.0F) : 0);
    item_->setProperty("showsBox", !image.sprite);
    if (!image.sprite) {
        picture_.reset();
        item_->setProperty("color", toQt(image.color));
        item_->setProperty("cornerRadius", std::max(0.0F, image.cornerRadius));
        return;
    }
    if (!picture_) {
        picture_.emplace().setParentItem(item_.get());
    }
    // The node's size, which DrawnNode::show() sets before it shows the graphics. With
    // preserveAspect, a 200 by 100 sprite in a room of 100 by 100 becomes 100 by 50 and sits 25
    // from the top.
    const QSizeF room = item_->parentItem()->size();
    const QSizeF natural(image.sprite->size.x, image.sprite->size.y);
    const QSizeF size = image.preserveAspect ? natural.scaled(room, Qt::KeepAspectRatio) : room;
    picture_->setSize(size);
    picture_->setPosition(QPointF(room.width() - size.width(), room.height() - size.height()) / 2);
    picture_->show(image.sprite, image.color);
}

DrawnText::DrawnText(Stage& stage, QQuickItem& node)
    : item_(createItem(stage, "CanvasText", node)) {}

void DrawnText::show(const Text& text) {
    // lettering_ starts without a value, which differs from any lettering, so the first call sets
    // the font.
    if (std::exchange(lettering_, text.lettering()) != text.lettering()) {
        item_->setProperty("font", fontOf(text.lettering()));
    }
    if (text_ != text.text) {
        text_ = text.text;
        const Button* button = text.object().findInParents<Button>();
        // The button's own item is labelled with this caption as well, and the flag tells the text
        // item that it repeats it.
        item_->setProperty("isCaption", button && button->caption() == text_);
        const std::string_view shown = text.shownText();
        item_->setProperty("text", QString::fromUtf8(shown.data(), std::ssize(shown)));
    }
    item_->setProperty("color", toQt(text.color));
    item_->setProperty("horizontalAlignment", int{kHorizontal[static_cast<int>(text.alignment)]});
    item_->setProperty("verticalAlignment",
                       int{kVertical[static_cast<int>(text.verticalAlignment)]});
}

}  // namespace lumenstage
