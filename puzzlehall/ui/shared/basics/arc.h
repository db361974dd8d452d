#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace puzzlehall {

/// Part of a ring with round ends, clockwise from the top, that just fits the item. It is painted,
/// so its edge is smooth even in a window without multisampling.
class Arc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth_ NOTIFY changed)
    /// How much of the ring is drawn, from 0 to 1.
    Q_PROPERTY(qreal fraction MEMBER fraction_ NOTIFY changed)

public:
    explicit Arc(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QColor color_;
    qreal lineWidth_ = 1;
    qreal fraction_ = 1;
};

}  // namespace puzzlehall
