#pragma once

#include <concepts>
#include <coroutine>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/async/future_state.h"
#include "toolkit/async/shared_object.h"

namespace toolkit {

/// The result of work that has already started; the return type of every coroutine.
///
/// - A coroutine runs at once, up to its first `co_await`. A waiter always resumes from the event
///   loop, even when the result was there already.
/// - Copies share the result, and any number of coroutines may await it.
/// - A failure that nobody awaits by the next turn of the event loop goes to the zone that the work
///   was started in.
/// - When the result can no longer come, because its promise is gone or its zone is closed, the
///   waiting coroutines are destroyed.
/// - QML may call an invokable method that returns a `Future<void>`; it does not wait.
template <typename T>
class [[nodiscard]] Future {
public:
    /// For Qt's type system only. It cannot be awaited.
    Future() = default;
    explicit Future(std::shared_ptr<detail::ResultState<T>> state) : state_(std::move(state)) {}

    bool isSettled() const { return state_->isSettled(); }

    /// Keeps a failure from the zone: for a future that is awaited later, or whose failure is moot.
    void ignoreFailure() const { state_->markObserved(); }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const { state_->addWaiter(waiter); }

    T await_resume() const {
        state_->rethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            return *state_->value;
        }
    }

private:
    std::shared_ptr<detail::ResultState<T>> state_;
};

/// Settles a future from a callback. Copies settle the same future, and the first to do so wins.
template <typename T>
class Promise {
public:
    Future<T> future() const { return Future<T>(producer_->state); }

    template <typename... Result>
    void resolve(Result&&... result) const {
        static_assert(sizeof...(Result) == (std::is_void_v<T> ? 0 : 1));
        if constexpr (!std::is_void_v<T>) {
            if (producer_->state->isPending()) {
                producer_->state->value.emplace(std::forward<Result>(result)...);
            }
        }
        producer_->state->settle(nullptr);
    }

    void reject(std::exception_ptr error) const { producer_->state->settle(std::move(error)); }

    template <std::derived_from<std::exception> Failure>
    void reject(const Failure& failure) const {
        reject(std::make_exception_ptr(failure));
    }

private:
    std::shared_ptr<detail::Producer<T>> producer_ = std::make_shared<detail::Producer<T>>();
};

/// Says that the work goes on without being waited for. Its failure goes to the zone.
template <typename T>
void unawaited(const Future<T>& /*future*/) {}

/// A future that has `value` already.
template <typename T>
Future<T> resolved(T value) {
    const Promise<T> promise;
    promise.resolve(std::move(value));
    return promise.future();
}

/// A future that has failed already.
template <typename T>
Future<T> rejected(const auto& failure) {
    const Promise<T> promise;
    promise.reject(failure);
    return promise.future();
}

/// Awaiting this lets the work that is already posted run first.
Future<void> nextTurn();

/// Waits until all of `futures` have ended, then fails with the first failure in the list, if any.
Future<void> waitForAll(std::vector<Future<void>> futures);

/// Waits until `work` has ended, and hands its failure to the zone in place of the waiter: for a
/// step, such as a report, that goes first but whose failure must not stop what follows it.
Future<void> reportingFailure(Future<void> work);

namespace detail {

template <typename T>
struct CoroutineResult {
    void return_value(T value) { promise.resolve(std::move(value)); }
    Promise<T> promise;
};

template <>
struct CoroutineResult<void> {
    void return_void() const { promise.resolve(); }
    Promise<void> promise;
};

template <typename T>
class Coroutine : public CoroutineResult<T> {
public:
    Coroutine() = default;

    /// The compiler passes a member coroutine's object here, ahead of its arguments.
    template <std::derived_from<SharedObject> Owner, typename... Arguments>
    explicit Coroutine(const Owner& owner, const Arguments&... /*arguments*/)
        : owner_(owner.shared_from_this()) {}

    Future<T> get_return_object() { return this->promise.future(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->promise.reject(std::current_exception()); }

private:
    std::shared_ptr<const SharedObject> owner_;
};

template <typename Parameter>
concept OutlivesSuspension = !std::is_reference_v<Parameter> ||
                             std::derived_from<std::remove_cvref_t<Parameter>, SharedObject> ||
                             std::is_empty_v<std::remove_cvref_t<Parameter>>;

}  // namespace detail
}  // namespace toolkit

template <typename T>
struct std::coroutine_traits<toolkit::Future<T>> {
    using promise_type = toolkit::detail::Coroutine<T>;
};

template <typename T, typename First, typename... Rest>
struct std::coroutine_traits<toolkit::Future<T>, First, Rest...> {
    static_assert(toolkit::detail::OutlivesSuspension<First> && (!std::is_reference_v<Rest> && ...),
                  "A coroutine takes its parameters by value, is a member only of a SharedObject, "
                  "and is never a capturing lambda: anything else may dangle once it suspends.");
    using promise_type = toolkit::detail::Coroutine<T>;
};
