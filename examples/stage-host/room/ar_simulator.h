#pragma once

#include <lumenstage.h>

#include <QElapsedTimer>
#include <QPointF>
#include <QQuaternion>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace stage_host {

/// Stands in for an AR session: a phone that is carried through the room by keys and mouse, and
/// that finds the table and the floor. It is the event filter of the window. Lengths are metres,
/// and z points forward, as the runtime has it.
class ArSimulator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host owns it")
    Q_PROPERTY(QVector3D position READ position NOTIFY changed)
    Q_PROPERTY(float yaw MEMBER yaw_ NOTIFY changed)
    Q_PROPERTY(float pitch MEMBER pitch_ NOTIFY changed)
    Q_PROPERTY(bool lit MEMBER lit_ NOTIFY changed)
    Q_PROPERTY(float fieldOfView READ fieldOfView CONSTANT)
    Q_PROPERTY(QVector3D tableCentre READ tableCentre CONSTANT)
    Q_PROPERTY(float tableRadius READ tableRadius CONSTANT)

public:
    ArSimulator();

    void configure(bool running, bool detectPlanes);
    bool isRunning() const { return timer_.isActive(); }

    QVector3D position() const { return position_; }
    static float fieldOfView() { return 64; }
    static QVector3D tableCentre() { return {0, 0.55F, 1.5F}; }
    static float tableRadius() { return 0.5F; }

signals:
    void changed();
    void tracked(const lumenstage_ar_frame* frame);

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void step();
    void walk(float seconds);
    void turn(float right, float down);
    float held(Qt::Key more, Qt::Key less) const;

    QTimer timer_;
    QElapsedTimer clock_;
    QSet<int> keys_;
    QPointF lastMouse_;
    QVector3D position_{0, 1.3F, 0};
    /// Degrees to the right, and down.
    float yaw_ = 0;
    float pitch_ = 26.5F;
    bool lit_ = true;
    bool detectsPlanes_ = false;
    float secondsRunning_ = 0;
    float secondsScanning_ = 0;
};

}  // namespace stage_host
