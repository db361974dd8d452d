/*
 * Settles or abandons the state that a promise shares with its futures, and lets go of the
 * coroutines that wait for it. Both ways end in `releaseWaiters`, which posts each waiter to the
 * zone it began to wait in. A state leaves Pending only once, so later calls to settle or abandon
 * it do nothing.
 */
#include "toolkit/async/future_state.h"

#include <utility>

namespace toolkit::detail {

/// Owns a suspended coroutine until it is resumed.
class FutureState::Waiter {
public:
    explicit Waiter(std::coroutine_handle<> coroutine) : coroutine_(coroutine) {}
    Waiter(const Waiter&) = delete;
    Waiter& operator=(const Waiter&) = delete;

    ~Waiter() {
        if (coroutine_) {
            coroutine_.destroy();
        }
    }

    const Zone& zone() const { return zone_; }
    // The handle is cleared first, because a coroutine frees its own frame when it ends and the
    // destructor must not destroy it again.
    void resume() { std::exchange(coroutine_, nullptr).resume(); }

private:
    std::coroutine_handle<> coroutine_;
    Zone zone_ = Zone::current();
};

void FutureState::settle(std::exception_ptr error) {
    if (!isPending()) {
        return;
    }
    status_ = Status::Settled;
    error_ = std::move(error);
    if (error_ && !observed_) {
        // The caller of a coroutine that failed at once has yet to await it.
        zone_.post([self = shared_from_this()] {
            // Checked again, since a waiter or `ignoreFailure` may have come in the meantime.
            if (!self->observed_) {
                self->zone_.report(self->error_);
            }
        });
    }
    releaseWaiters();
}

void FutureState::abandon() {
    if (isPending()) {
        status_ = Status::Abandoned;
        releaseWaiters();
    }
}

void FutureState::addWaiter(std::coroutine_handle<> coroutine) {
    observed_ = true;
    waiters_.push_back(std::make_shared<Waiter>(coroutine));
    if (!isPending()) {
        releaseWaiters();
    }
}

void FutureState::rethrowFailure() const {
    if (error_) {
        std::rethrow_exception(error_);
    }
}

void FutureState::releaseWaiters() {
    for (const std::shared_ptr<Waiter>& waiter : std::exchange(waiters_, {})) {
        // The posted work is soon the waiter's only owner. If the state was abandoned or the zone
        // is closed, dropping that work destroys the coroutine.
        waiter->zone().post([waiter, resume = isSettled()] {
            if (resume) {
                waiter->resume();
            }
        });
    }
}

}  // namespace toolkit::detail
