/*
 * Turns Qt's touch, mouse and key events, and the host's own touches, into one stream of touches
 * and keys for the scene's input. Touches from the three sources meet in report, which keeps a
 * list of the fingers that are down, gives them ids and drops phases that do not fit. Ending or
 * cancelling a finger takes it off the list.
 */
#include "lumenstage/device/touch_surface.h"

#include <algorithm>

#include <QKeySequence>

namespace lumenstage {
namespace {

bool isBackKey(int key) {
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

}  // namespace

TouchSurface::TouchSurface(QQuickItem& parent, Input& input) : input_(input) {
    setParentItem(&parent);
    const auto fill = [this, &parent] { setSize(parent.size()); };
    connect(&parent, &QQuickItem::widthChanged, this, fill);
    connect(&parent, &QQuickItem::heightChanged, this, fill);
    // The signals tell only of later changes, so the present size is taken here.
    fill();
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    forceActiveFocus();
}

void TouchSurface::reportHostTouch(int finger, TouchPhase phase, QPointF point) {
    report(Source::Host, finger, phase, point);
}

void TouchSurface::touchEvent(QTouchEvent* event) {
    // A cancelled sequence brings no Released points, so its fingers have to be ended here.
    if (event->type() == QEvent::TouchCancel) {
        cancel(Source::Screen);
        return;
    }
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed) {
            report(Source::Screen, point.id(), TouchPhase::Began, point.position());
        } else if (point.state() == QEventPoint::Updated) {
            report(Source::Screen, point.id(), TouchPhase::Moved, point.position());
        } else if (point.state() == QEventPoint::Released) {
            report(Source::Screen, point.id(), TouchPhase::Ended, point.position());
        }
    }
}

void TouchSurface::touchUngrabEvent() {
    cancel(Source::Screen);
}

void TouchSurface::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus();
    report(Source::Mouse, 0, TouchPhase::Began, event->position());
}

void TouchSurface::mouseMoveEvent(QMouseEvent* event) {
    report(Source::Mouse, 0, TouchPhase::Moved, event->position());
}

void TouchSurface::mouseReleaseEvent(QMouseEvent* event) {
    report(Source::Mouse, 0, TouchPhase::Ended, event->position());
}

void TouchSurface::mouseUngrabEvent() {
    cancel(Source::Mouse);
}

void TouchSurface::keyPressEvent(QKeyEvent* event) {
    // An event that is not accepted goes on to the parent item. Repeats of the back key are
    // accepted too, though not reported.
    event->setAccepted(isBackKey(event->key()));
    if (!event->isAutoRepeat()) {
        input_.reportKey(isBackKey(event->key())
                             ? std::string(kEscapeKey)
                             : QKeySequence(event->key()).toString().toStdString());
    }
}

void TouchSurface::report(Source source, int number, TouchPhase phase, QPointF point) {
    auto finger = std::ranges::find_if(fingers_, [&](const Finger& candidate) {
        return candidate.source == source && candidate.number == number;
    });
    // Lets through only Began for an unknown finger and other phases for a known one. A Moved that
    // comes after a cancel is dropped, for example.
    if ((finger == fingers_.end()) != (phase == TouchPhase::Began)) {
        return;
    }
    if (phase == TouchPhase::Began) {
        // Mouse 0 and host finger 0 may be down together, so each gets a fresh id, such as 1 and
        // 2.
        finger = fingers_.insert(finger, {source, number, ++lastId_});
    }
    finger->point = point;
    // Qt counts y downwards and the scene upwards: at a height of 600, y 100 becomes 500.
    input_.reportTouch(finger->id, phase, glm::vec2(point.x(), height() - point.y()));
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        fingers_.erase(finger);
    }
}

void TouchSurface::cancel(Source source) {
    // Walks a copy, because report erases from fingers_.
    for (const Finger& finger : std::vector(fingers_)) {
        if (finger.source == source) {
            report(source, finger.number, TouchPhase::Cancelled, finger.point);
        }
    }
}

}  // namespace lumenstage
