/*
 * Keeps one scheduler for the process, with the running zone, the ambient zone and a queue of
 * posted work. `post` adds to the queue and asks Qt for a wake, which drains the queue through
 * `run`. There the work's zone becomes the current one, and an exception becomes a report to it.
 */
#include "toolkit/async/zone.h"

#include <deque>
#include <utility>

#include <QCoreApplication>

#include "toolkit/error.h"

namespace toolkit {
namespace {

void writeToConsole(const std::exception_ptr& error) {
    qWarning("Unhandled error: %s", qUtf8Printable(messageOf(error)));
}

struct PostedWork {
    Zone zone;
    std::function<void()> work;
};

struct Scheduler {
    const Zone* running = nullptr;
    Zone ambient;
    std::deque<PostedWork> queue;
    bool wakeRequested = false;
};

// Never destroyed: futures held by other statics may still post while the process exits.
Scheduler& scheduler() {
    static auto* const instance = new Scheduler;
    return *instance;
}

void requestWake() {
    // Without an application the flag stays unset, and the work waits in the queue for a later
    // wake or for `runPostedWork`.
    if (QCoreApplication::instance() == nullptr || std::exchange(scheduler().wakeRequested, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            // Cleared before the queue is drained, so that work which turns a nested event loop
            // can still get a wake for what it posts.
            scheduler().wakeRequested = false;
            runPostedWork();
        },
        Qt::QueuedConnection);
}

}  // namespace

struct Zone::State {
    ErrorHandler handler;
    bool closed = false;
};

Zone::Zone() : Zone(writeToConsole) {}

Zone::Zone(ErrorHandler handler) : state_(std::make_shared<State>(std::move(handler))) {}

Zone Zone::current() {
    return scheduler().running != nullptr ? *scheduler().running : scheduler().ambient;
}

void Zone::makeAmbient() const {
    scheduler().ambient = *this;
}

void Zone::run(const std::function<void()>& work) const {
    if (state_->closed) {
        return;
    }
    const Zone self = *this;  // The work may destroy whatever holds this zone.
    const Zone* const outer = std::exchange(scheduler().running, &self);
    try {
        work();
    } catch (...) {
        self.report(std::current_exception());
    }
    // Put back rather than cleared, since runs nest: a report, for one, runs its handler inside
    // another zone's `run`.
    scheduler().running = outer;
}

void Zone::post(std::function<void()> work) const {
    scheduler().queue.push_back({*this, std::move(work)});
    requestWake();
}

void Zone::report(const std::exception_ptr& error) const {
    if (state_->closed) {
        return;
    }
    // The handler runs outside this zone, so that its own failures cannot come back to it.
    Zone().run([state = state_, &error] { state->handler(error); });
}

void Zone::close() const {
    state_->closed = true;
    // A closed zone left as the ambient one would drop the work of later calls from Qt.
    if (scheduler().ambient.state_ == state_) {
        scheduler().ambient = Zone();
    }
}

void runPostedWork() {
    std::deque<PostedWork>& queue = scheduler().queue;
    while (!queue.empty()) {
        // Taken off the queue before it runs, because the work may itself call `runPostedWork` and
        // must not be run twice.
        const PostedWork next = std::move(queue.front());
        queue.pop_front();
        next.zone.run(next.work);
    }
}

}  // namespace toolkit
