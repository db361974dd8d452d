#pragma once

#include <memory>

#include <QImage>
#include <QQuickItem>

#include "lumenstage/scene/assets/pictures.h"

namespace lumenstage {

/// Draws a sprite, multiplied by a colour, over its whole area.
class SpriteItem final : public QQuickItem {
public:
    SpriteItem() { setFlag(ItemHasContents); }

    /// Cheap when only the colour's alpha has changed.
    void show(const std::shared_ptr<Sprite>& sprite, Color color);

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    std::shared_ptr<Sprite> sprite_;
    Vec3 tint_{1};
    QImage image_;
    bool imageIsNew_ = false;
};

}  // namespace lumenstage
