/*
 * Simulates a tracked phone camera and emits one AR frame per timer tick. eventFilter() records
 * the held keys, the light and mouse turns; step() then moves the camera by the time elapsed,
 * works out the tracking state and sends the frame. configure() starts and stops the ticking;
 * while it is stopped, held keys move nothing, though the mouse still turns the view.
 */
#include "examples/stage-host/room/ar_simulator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QKeyEvent>

namespace stage_host {
namespace {

constexpr int kInitializing = 1;
constexpr int kInsufficientLight = 3;
constexpr float kSecondsToInitialize = 0.4F;
// Counted only while tracking works, so with the light on and plane detection wanted from the
// start, the planes appear after about 0.4 + 1.5 = 1.9 s.
constexpr float kSecondsToFindPlanes = 1.5F;
constexpr float kMetresPerSecond = 1;
constexpr float kDegreesPerSecond = 60;
constexpr float kDegreesPerPixel = 0.15F;
constexpr QVector3D kNearCorner{-1.9F, 0.3F, -1.2F};
constexpr QVector3D kFarCorner{1.9F, 2.2F, 3};

const std::vector<float> kFloorOutline{-1.9F, -1.7F, -1.9F, 1.7F, 1.9F, 1.7F, 1.9F, -1.7F};
constexpr QVector3D kFloorCentre{0, 0, 1.1F};

// Gives pairs of floats in the same winding as kFloorOutline. For radius 0.5, point 0 is (0, 0.5)
// and point 8, a quarter turn on, is (0.5, 0).
std::vector<float> circle(float radius) {
    constexpr int kPoints = 32;
    std::vector<float> outline;
    for (int point = 0; point < kPoints; ++point) {
        const float angle = 2 * std::numbers::pi_v<float> * point / kPoints;
        outline.insert(outline.end(), {radius * std::sin(angle), radius * std::cos(angle)});
    }
    return outline;
}

// The scalar goes last here, and the default rotation is the identity.
lumenstage_pose pose(QVector3D position, QQuaternion rotation = {}) {
    return {{position.x(), position.y(), position.z()},
            {rotation.x(), rotation.y(), rotation.z(), rotation.scalar()}};
}

}  // namespace

ArSimulator::ArSimulator() {
    timer_.setInterval(16);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ArSimulator::step);
}

void ArSimulator::configure(bool running, bool detectPlanes) {
    detectsPlanes_ = detectPlanes;
    if (!running) {
        timer_.stop();
    } else if (!isRunning()) {
        // Only a start from rest resets the times; a call while running changes plane detection
        // alone. clock_ must be started before step() first restarts it.
        secondsRunning_ = secondsScanning_ = 0;
        clock_.start();
        timer_.start();
    }
}

bool ArSimulator::eventFilter(QObject* /*window*/, QEvent* event) {
    // Repeats are ignored, so holding L switches the light once.
    if (const auto* key = dynamic_cast<QKeyEvent*>(event); key && !key->isAutoRepeat()) {
        if (key->type() == QEvent::KeyRelease) {
            keys_.remove(key->key());
        } else if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_L) {
            lit_ = !lit_;
            emit changed();
        } else if (key->type() == QEvent::KeyPress) {
            keys_.insert(key->key());
        }
    } else if (const auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
        if (mouse->isUpdateEvent() && (mouse->buttons() & Qt::RightButton)) {
            const QPointF degrees = (mouse->position() - lastMouse_) * kDegreesPerPixel;
            turn(degrees.x(), degrees.y());
        }
        // Updated without a button pressed too, so that a drag is measured from the point pressed
        // and the view does not jump.
        lastMouse_ = mouse->position();
    } else if (event->type() == QEvent::FocusOut) {
        // The key's release would go to another window, and the key would count as held from then
        // on.
        keys_.clear();
    }
    return false;
}

void ArSimulator::step() {
    const float seconds = clock_.restart() / 1000.0F;
    walk(seconds);
    secondsRunning_ += seconds;
    const int reason = secondsRunning_ < kSecondsToInitialize ? kInitializing
                       : lit_                                 ? 0
                                                              : kInsufficientLight;
    if (detectsPlanes_ && reason == 0) {
        // In the dark the count stands still but is not lost, so planes found before return as
        // soon as the light does.
        secondsScanning_ += seconds;
    }

    static const std::vector<float> tableOutline = circle(tableRadius());
    const lumenstage_plane planes[] = {
        {1, pose(tableCentre()), tableOutline.data(), tableOutline.size() / 2},
        {2, pose(kFloorCentre), kFloorOutline.data(), kFloorOutline.size() / 2},
    };
    const bool found = reason == 0 && secondsScanning_ >= kSecondsToFindPlanes;
    const lumenstage_ar_frame frame{
        .tracking = reason == 0 ? LUMENSTAGE_TRACKING : LUMENSTAGE_TRACKING_LIMITED,
        .not_tracking_reason = reason,
        .camera = pose(position_, QQuaternion::fromEulerAngles(pitch_, yaw_, 0)),
        .field_of_view = fieldOfView(),
        .planes = planes,
        .plane_count = found ? std::size(planes) : 0,
    };
    // The frame points to local arrays, so receivers must be connected directly and use it before
    // the signal returns.
    emit tracked(&frame);
}

void ArSimulator::walk(float seconds) {
    if (keys_.isEmpty()) {
        return;
    }
    const QVector3D stride(held(Qt::Key_D, Qt::Key_A), held(Qt::Key_Q, Qt::Key_Z),
                           held(Qt::Key_W, Qt::Key_S));
    // Only yaw turns the stride, so walking stays level while the camera looks up or down.
    position_ += QQuaternion::fromEulerAngles(0, yaw_, 0) * stride * kMetresPerSecond * seconds;
    for (int axis = 0; axis < 3; ++axis) {
        position_[axis] = std::clamp(position_[axis], kNearCorner[axis], kFarCorner[axis]);
    }
    const float degrees = kDegreesPerSecond * seconds;
    // Called even for 0 degrees, because its changed() signal also announces the new position.
    turn(degrees * held(Qt::Key_Right, Qt::Key_Left), degrees * held(Qt::Key_Down, Qt::Key_Up));
}

void ArSimulator::turn(float right, float down) {
    yaw_ += right;
    pitch_ = std::clamp(pitch_ + down, -85.0F, 85.0F);
    emit changed();
}

float ArSimulator::held(Qt::Key more, Qt::Key less) const {
    return static_cast<float>(keys_.contains(more)) - static_cast<float>(keys_.contains(less));
}

}  // namespace stage_host
