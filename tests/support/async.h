#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include <QStringList>

#include "toolkit/async/clock.h"
#include "toolkit/async/future.h"

namespace test_support {

/// Turns the event loop until `condition` holds. False when it still does not after a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Runs everything that is ready to run, without waiting for files or the network.
void settle();

/// Turns the event loop until the future has ended, then gives its value or throws its failure.
template <typename T>
T await(const toolkit::Future<T>& future) {
    future.ignoreFailure();
    if (!eventually([&] { return future.isSettled(); })) {
        throw std::runtime_error("The future never ended");
    }
    return future.await_resume();
}

/// The ambient zone while it lives. It collects the messages of uncaught errors, and fails the test
/// for those that nobody has taken.
class TestZone {
public:
    TestZone();
    ~TestZone();

    QStringList takeErrors();

    /// Drops the work that is under way, and goes on in a new zone.
    void restart();

private:
    QStringList errors_;
    toolkit::Zone zone_;
};

/// A clock that moves only when told to. It starts at 2024-03-05 12:00 UTC, in UTC.
class ManualClock final : public toolkit::Clock {
public:
    QDateTime nowUtc() const override { return origin_.addMSecs(elapsed_.count()); }
    QTimeZone timeZone() const override { return timeZone_; }
    toolkit::Duration monotonic() const override { return elapsed_; }
    toolkit::Subscription every(toolkit::Duration period, std::function<void()> tick) override;
    toolkit::Subscription after(toolkit::Duration delay, std::function<void()> action) override;

    void setNow(const QDateTime& now) { origin_ = now.toUTC().addMSecs(-elapsed_.count()); }
    void setTimeZone(const QTimeZone& zone) { timeZone_ = zone; }

    /// Moves time on, firing each timer at its moment and settling after it.
    void advance(toolkit::Duration duration);

    int activeTimers() const;

    /// How many timers have been started since the clock was made, ended ones included.
    int timersStarted() const { return timersStarted_; }

private:
    struct Timer;
    toolkit::Subscription start(toolkit::Duration interval, bool repeats,
                                std::function<void()> action);

    QDateTime origin_{{2024, 3, 5}, {12, 0}, Qt::UTC};
    QTimeZone timeZone_ = QTimeZone::utc();
    toolkit::Duration elapsed_{};
    std::vector<std::shared_ptr<Timer>> timers_;
    int timersStarted_ = 0;
};

}  // namespace test_support
