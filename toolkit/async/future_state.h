#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/async/zone.h"

namespace toolkit::detail {

/// What a promise and its futures share. It owns the coroutines that wait for it.
class FutureState : public std::enable_shared_from_this<FutureState> {
public:
    FutureState() = default;
    FutureState(const FutureState&) = delete;
    FutureState& operator=(const FutureState&) = delete;

    bool isPending() const { return status_ == Status::Pending; }
    bool isSettled() const { return status_ == Status::Settled; }

    /// Ends the wait, with success when `error` is null.
    void settle(std::exception_ptr error);

    /// There will be no result. The waiting coroutines are destroyed without being resumed.
    void abandon();

    void addWaiter(std::coroutine_handle<> coroutine);
    void markObserved() { observed_ = true; }
    void rethrowFailure() const;

private:
    enum class Status { Pending, Settled, Abandoned };
    class Waiter;

    void releaseWaiters();

    Zone zone_ = Zone::current();
    Status status_ = Status::Pending;
    bool observed_ = false;
    std::exception_ptr error_;
    std::vector<std::shared_ptr<Waiter>> waiters_;
};

template <typename T>
struct ResultState : FutureState {
    std::optional<T> value;
};

template <>
struct ResultState<void> : FutureState {};

/// The right to settle a state. When it goes unused, the state is abandoned.
template <typename T>
struct Producer {
    Producer() = default;
    Producer(const Producer&) = delete;
    Producer& operator=(const Producer&) = delete;
    ~Producer() { state->abandon(); }

    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
};

}  // namespace toolkit::detail
