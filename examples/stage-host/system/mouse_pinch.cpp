/*
 * Turns a left-button drag begun with Shift into two mirrored touches. The event filter decides
 * the phase, and report() works out both points, stores them for QML and emits them; a non-empty
 * fingers_ means that a drag is under way.
 */
#include "examples/stage-host/system/mouse_pinch.h"

#include <lumenstage.h>

#include <QMouseEvent>

namespace stage_host {
namespace {

constexpr QPointF kStartingReach{70, 0};

}  // namespace

bool MousePinch::eventFilter(QObject* /*window*/, QEvent* event) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) {
        return false;
    }
    const bool left = mouse->button() == Qt::LeftButton;
    if (fingers_.isEmpty()) {
        if (!left || !mouse->isBeginEvent() || !(mouse->modifiers() & Qt::ShiftModifier)) {
            return false;
        }
        centre_ = mouse->position();
        report(LUMENSTAGE_TOUCH_DOWN, centre_);
    } else {
        // Shift matters only at the start. Until the left button lifts, every other mouse event
        // counts as a move and is kept from the window.
        const bool lifts = left && mouse->isEndEvent();
        report(lifts ? LUMENSTAGE_TOUCH_UP : LUMENSTAGE_TOUCH_MOVE, mouse->position());
    }
    return true;
}

// Pressing at (200, 100) puts the fingers at (270, 100) and (130, 100); moving to (210, 100) gives
// (280, 100) and (120, 100).
void MousePinch::report(int phase, QPointF mouse) {
    const QPointF reach = kStartingReach + mouse - centre_;
    fingers_.clear();
    if (phase != LUMENSTAGE_TOUCH_UP) {
        fingers_ = {centre_ + reach, centre_ - reach};
    }
    emit touched(0, phase, centre_ + reach);
    emit touched(1, phase, centre_ - reach);
}

}  // namespace stage_host
