#include "puzzlehall/ui/shared/basics/arc.h"

#include <QPainter>

namespace puzzlehall {
namespace {

// The painter counts anticlockwise from three o'clock, in sixteenths of a degree.
constexpr int kTop = 90 * 16;
constexpr int kFullTurn = 360 * 16;

}  // namespace

Arc::Arc(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Arc::changed, this, [this] { update(); });
}

void Arc::paint(QPainter* painter) {
    const int sweep = qRound(qBound(0.0, fraction_, 1.0) * kFullTurn);
    if (sweep == 0) {
        return;
    }
    const qreal inset = lineWidth_ / 2;
    painter->setPen(QPen(color_, lineWidth_, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), kTop, -sweep);
}

}  // namespace puzzlehall
