#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QTimeZone>

#include "toolkit/async/subscription.h"

namespace toolkit {

using Duration = std::chrono::milliseconds;

/// The one source of time, time zone and timers, so that tests can step them.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime nowUtc() const = 0;
    virtual QTimeZone timeZone() const = 0;

    /// Time since some fixed moment. Setting the device's date does not move it.
    virtual Duration monotonic() const = 0;

    /// Calls `tick` after every `period`, in the caller's zone, while the subscription lives.
    virtual Subscription every(Duration period, std::function<void()> tick) = 0;

    /// Calls `action` once, after `delay`, unless the subscription has ended by then.
    virtual Subscription after(Duration delay, std::function<void()> action) = 0;

    /// The current moment in the device's time zone.
    QDateTime now() const { return nowUtc().toTimeZone(timeZone()); }
};

class SystemClock final : public Clock {
public:
    QDateTime nowUtc() const override;
    QTimeZone timeZone() const override;
    Duration monotonic() const override;
    Subscription every(Duration period, std::function<void()> tick) override;
    Subscription after(Duration delay, std::function<void()> action) override;
};

/// Adds up the time between each `start` and the following `stop`.
class Stopwatch {
public:
    explicit Stopwatch(std::shared_ptr<const Clock> clock) : clock_(std::move(clock)) {}

    void start();
    void stop();

    /// Sets the count to zero. A running stopwatch goes on running.
    void reset();

    bool isRunning() const { return startedAt_.has_value(); }
    Duration elapsed() const;

private:
    std::shared_ptr<const Clock> clock_;
    Duration counted_{};
    std::optional<Duration> startedAt_;
};

}  // namespace toolkit
