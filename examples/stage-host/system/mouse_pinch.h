#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace stage_host {

/// A window's event filter that makes two fingers of a drag with Shift held. They come down either
/// side of the point pressed; one follows the mouse and the other mirrors it, so that moving right
/// spreads them and moving up twists them.
class MousePinch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host owns it")
    Q_PROPERTY(QVariantList fingers MEMBER fingers_ NOTIFY touched)

signals:
    void touched(int finger, int phase, QPointF point);

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void report(int phase, QPointF mouse);

    QPointF centre_;
    QVariantList fingers_;
};

}  // namespace stage_host
