/*
 * Lets tests drive asynchronous code by hand. settle() drains the work that is ready, eventually()
 * repeats that against a real-time limit, TestZone gathers stray errors and ManualClock fires
 * timers in virtual time. Both classes rely on settle(), so that pending work has run before
 * errors are handed over or the next timer is picked.
 */
#include "tests/support/async.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "toolkit/error.h"

namespace test_support {

using toolkit::Duration;
using toolkit::Subscription;

bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(
        [&] {
            settle();
            return condition();
        },
        60'000);
}

void settle() {
    toolkit::runPostedWork();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The events and deletions just delivered may have posted more work.
    toolkit::runPostedWork();
}

TestZone::TestZone() {
    restart();
}

void TestZone::restart() {
    zone_.close();
    zone_ = toolkit::Zone(
        [this](const std::exception_ptr& error) { errors_ << toolkit::messageOf(error); });
    zone_.makeAmbient();
}

TestZone::~TestZone() {
    EXPECT_EQ(takeErrors().join('\n').toStdString(), "") << "Errors that nobody caught";
    zone_.close();
}

QStringList TestZone::takeErrors() {
    settle();
    return std::exchange(errors_, {});
}

struct ManualClock::Timer {
    Duration due;
    Duration interval;
    bool repeats;
    std::function<void()> action;
    toolkit::Zone zone = toolkit::Zone::current();
    bool active = true;
};

Subscription ManualClock::every(Duration period, std::function<void()> tick) {
    return start(period, true, std::move(tick));
}

Subscription ManualClock::after(Duration delay, std::function<void()> action) {
    return start(delay, false, std::move(action));
}

Subscription ManualClock::start(Duration interval, bool repeats, std::function<void()> action) {
    auto timer = std::make_shared<Timer>(elapsed_ + interval, interval, repeats, std::move(action));
    timers_.push_back(timer);
    ++timersStarted_;
    // Cancelling also drops the action, which frees whatever it captured; advance() removes the
    // entry later.
    return Subscription([timer] {
        timer->active = false;
        timer->action = nullptr;
    });
}

void ManualClock::advance(Duration duration) {
    const Duration end = elapsed_ + duration;
    while (true) {
        settle();
        std::erase_if(timers_, [](const auto& timer) { return !timer->active; });
        // Among timers due at the same moment, the one started first wins.
        const auto first = std::ranges::min_element(timers_, {}, &Timer::due);
        if (first == timers_.end() || (*first)->due > end) {
            break;
        }
        // The action may start timers and so move the vector's contents, which would leave `first`
        // dangling.
        const std::shared_ptr<Timer> timer = *first;
        elapsed_ = timer->due;
        // Counts from the due moment, not from `end`: advancing 3 s fires a 1 s timer at 1, 2 and
        // 3.
        timer->due += timer->interval;
        timer->active = timer->repeats;
        // Runs a copy, because the action may cancel its own timer, which clears the stored one.
        timer->zone.run(std::function(timer->action));
    }
    elapsed_ = end;
}

int ManualClock::activeTimers() const {
    return static_cast<int>(std::ranges::count(timers_, true, &Timer::active));
}

}  // namespace test_support
