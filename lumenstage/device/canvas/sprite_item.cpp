/*
 * Cuts a sprite out of its texture's bitmap, tints the copy and draws it as a textured scene graph
 * node. show() only prepares the image and asks for an update; updatePaintNode() makes the texture
 * when Qt next renders the item.
 */
#include "lumenstage/device/canvas/sprite_item.h"

#include <utility>

#include <QQuickWindow>
#include <QSGImageNode>

namespace lumenstage {
namespace {

QImage imageOf(const Sprite& sprite, Vec3 tint) {
    const Bitmap& bitmap = sprite.texture->bitmap;
    const QImage whole(bitmap.pixels.data(), bitmap.width, bitmap.height, QImage::Format_RGBA8888);
    // A sprite's y counts from the bottom and an image's from the top: in a texture 100 high,
    // origin 10 and height 30 start at row 60.
    const QRectF part(sprite.origin.x, sprite.texture->size().y - sprite.origin.y - sprite.size.y,
                      sprite.size.x, sprite.size.y);
    QImage image = whole.copy(part.toAlignedRect() & whole.rect());
    if (tint != Vec3(1)) {
        uchar* bytes = image.bits();
        for (qsizetype pixel = 0; pixel < image.sizeInBytes(); pixel += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                // show() has clamped the tint to between 0 and 1, so the product fits a byte. The
                // fourth byte, alpha, stays as it is.
                bytes[pixel + channel] = static_cast<uchar>(bytes[pixel + channel] * tint[channel]);
            }
        }
    }
    return image;
}

}  // namespace

void SpriteItem::show(const std::shared_ptr<Sprite>& sprite, Color color) {
    setOpacity(color.a);
    const Vec3 tint = glm::clamp(Vec3(color), 0.0F, 1.0F);
    // Sprites are compared by pointer, not by pixels. The sprite must not be null, as imageOf()
    // reads through it.
    if (sprite != sprite_ || tint != tint_) {
        sprite_ = sprite;
        tint_ = tint;
        image_ = imageOf(*sprite, tint);
        imageIsNew_ = true;
        update();
    }
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (image_.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(QSGTexture::Linear);
    }
    // A new node needs a texture even if the image is an old one. The exchange stands first so
    // that the flag is cleared in either case.
    if (std::exchange(imageIsNew_, false) || !oldNode) {
        node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureHasMipmaps));
        node->setSourceRect(image_.rect());
    }
    node->setRect(boundingRect());
    return node;
}

void SpriteItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

}  // namespace lumenstage
