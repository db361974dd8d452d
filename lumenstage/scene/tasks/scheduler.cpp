/*
 * Runs coroutines in slices, one chance to resume per step. A step asks the Wait that a routine is
 * parked on whether it is over, and if so resumes the innermost coroutine, which runs until it
 * parks again through Wait::await_suspend or the outermost task ends. Destruction is put off while
 * the coroutine's code is executing.
 */
#include "lumenstage/scene/tasks/scheduler.h"

#include "lumenstage/scene/scene.h"

namespace lumenstage {

Routine::Routine(Component& owner, Task task, std::string name)
    : owner_(owner), task_(std::move(task)), name_(std::move(name)), innermost_(task_.frame_) {
    innermost_.promise().routine = this;
}

void Routine::resume() {
    executing_ = true;
    innermost_.resume();
    executing_ = false;
    if (task_.frame_.done()) {
        over_ = true;
        owner_.scene().guard(owner_, [this] { task_.await_resume(); });
    }
    if (over_) {
        task_.discard();
    }
}

void Routine::resumeIfDue(const Clock& clock) {
    // A routine that parked in this frame is not asked until a later one. Otherwise nextFrame(), a
    // wait of 0 seconds, would be over at once.
    if (over_ || parkedInFrame_ == clock.frame()) {
        return;
    }
    bool due = false;
    // The Wait lives in the coroutine's frame, so a condition that stops its own routine must not
    // destroy that frame in mid-call. The stop() below does it afterwards.
    executing_ = true;
    const bool asked =
        owner_.scene().guard(owner_, [&] { due = wait_->isOver(clock.time() - parkedAt_); });
    executing_ = false;
    if (!asked || over_) {
        stop();
    } else if (due) {
        resume();
    }
}

void Routine::park(Task::Frame frame, Wait& wait) {
    innermost_ = frame;
    wait_ = &wait;
    parkedAt_ = owner_.clock().time();
    parkedInFrame_ = owner_.clock().frame();
}

void Routine::stop() {
    over_ = true;
    if (!executing_) {
        task_.discard();
    }
}

std::shared_ptr<Routine> Scheduler::add(Component& owner, Task task, std::string name) {
    return routines_.emplace_back(
        std::make_shared<Routine>(owner, std::move(task), std::move(name)));
}

void Scheduler::step(const Clock& clock) {
    // By index, since a step may start further tasks.
    for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
        routines_[index]->resumeIfDue(clock);
    }
    // Erased only after the loop, so that the indices above stay valid.
    std::erase_if(routines_, [](const auto& routine) { return routine->isOver(); });
}

void Wait::await_suspend(Task::Frame frame) {
    frame.promise().routine->park(frame, *this);
}

bool TaskHandle::isRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->isOver();
}

bool TaskHandle::isNamed(std::string_view name) const {
    const auto routine = routine_.lock();
    return routine && routine->name() == name;
}

void TaskHandle::stop() const {
    if (const auto routine = routine_.lock()) {
        routine->stop();
    }
}

}  // namespace lumenstage
