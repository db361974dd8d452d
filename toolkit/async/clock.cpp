/*
 * Reads time from the system, runs callbacks on Qt timers and keeps a stopwatch on top of a
 * monotonic clock. Repeating and single timers go through one helper, which ties the timer's life
 * to the returned subscription and its callback to the zone of the caller.
 */
#include "toolkit/async/clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "toolkit/async/zone.h"

namespace toolkit {
namespace {

Subscription startTimer(Duration interval, bool once, std::function<void()> action) {
    // The application is the timer's parent and may delete it before the subscription ends; the
    // QPointer then reads as null.
    const QPointer timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(once);
    timer->callOnTimeout(
        [zone = Zone::current(), action = std::move(action)] { zone.run(action); });
    timer->start(interval);
    return Subscription([timer] {
        if (timer) {
            // Deleted later, since the action itself may be what ends the subscription.
            timer->stop();
            timer->deleteLater();
        }
    });
}

}  // namespace

QDateTime SystemClock::nowUtc() const {
    return QDateTime::currentDateTimeUtc();
}

QTimeZone SystemClock::timeZone() const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

Duration SystemClock::monotonic() const {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

Subscription SystemClock::every(Duration period, std::function<void()> tick) {
    return startTimer(period, false, std::move(tick));
}

Subscription SystemClock::after(Duration delay, std::function<void()> action) {
    return startTimer(delay, true, std::move(action));
}

void Stopwatch::start() {
    // Starting twice keeps the earlier moment, so the time already running is not lost.
    if (!startedAt_) {
        startedAt_ = clock_->monotonic();
    }
}

void Stopwatch::stop() {
    // Read while `startedAt_` is still set: with 200 ms counted and a start 50 ms ago, this stores
    // 250. Stopping again adds nothing.
    counted_ = elapsed();
    startedAt_.reset();
}

void Stopwatch::reset() {
    counted_ = {};
    if (startedAt_) {
        startedAt_ = clock_->monotonic();
    }
}

Duration Stopwatch::elapsed() const {
    return startedAt_ ? counted_ + (clock_->monotonic() - *startedAt_) : counted_;
}

}  // namespace toolkit
