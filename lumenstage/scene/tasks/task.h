#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "lumenstage/scene/tasks/clock.h"

namespace lumenstage {

class Routine;

/// A resumable task: a coroutine that does nothing until Component::startTask runs it or another
/// task awaits it. Stopping a task destroys its locals, so a request held in one is cancelled.
///
/// A task is a member function of the component that starts it, or takes all it needs by value. It
/// is never a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
                return frame.promise().caller;
            }
        };

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        Routine* routine = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Task() { discard(); }

    // Awaiting a task runs it at once as part of the caller, and passes its failure on.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame_.promise().routine = caller.promise().routine;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) {
            std::rethrow_exception(frame_.promise().failure);
        }
    }

private:
    friend class Routine;

    explicit Task(Frame frame) : frame_(frame) {}
    void discard() {
        if (frame_) {
            std::exchange(frame_, {}).destroy();
        }
    }

    Frame frame_;
};

/// Refers to a started task without keeping it alive.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

    bool isRunning() const;
    bool isNamed(std::string_view name) const;
    /// A task that stops itself goes on to its next wait and ends there.
    void stop() const;

private:
    std::weak_ptr<Routine> routine_;
};

/// What a task can `co_await`. It is asked once a frame, from the next frame on, and lives in the
/// task's own frame, so that waiting allocates nothing.
class Wait {
public:
    virtual bool isOver(double gameSecondsWaited) = 0;

    bool await_ready() const { return false; }
    void await_suspend(Task::Frame frame);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class TimeWait final : public Wait {
public:
    explicit TimeWait(double seconds) : seconds_(seconds) {}

    bool isOver(double gameSecondsWaited) override {
        // Authored times are 32-bit: 0.3 is a little more than three frames of 0.1.
        constexpr double kRounding = 1e-5;
        return gameSecondsWaited + kRounding >= seconds_;
    }

private:
    double seconds_;
};

template <class Condition>
class ConditionWait final : public Wait {
public:
    explicit ConditionWait(Condition condition) : condition_(std::move(condition)) {}

    bool await_ready() { return static_cast<bool>(condition_()); }
    bool isOver(double /*gameSecondsWaited*/) override { return await_ready(); }

private:
    Condition condition_;
};

[[nodiscard]] inline TimeWait nextFrame() {
    return TimeWait(0);
}

/// Waits in game time, and at least until the next frame.
[[nodiscard]] inline TimeWait waitSeconds(double seconds) {
    return TimeWait(seconds);
}

/// Checks at once, and then once a frame.
template <class Condition>
[[nodiscard]] ConditionWait<Condition> waitUntil(Condition condition) {
    return ConditionWait<Condition>(std::move(condition));
}

/// Waits on a wait object: anything with `bool keepWaiting()` that outlives the wait.
template <class WaitObject>
[[nodiscard]] auto waitFor(const WaitObject& object) {
    return waitUntil([&object] { return !object.keepWaiting(); });
}

}  // namespace lumenstage
