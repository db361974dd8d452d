#pragma once

#include "toolkit/async/clock.h"

namespace puzzlehall {

/// The time spent on a puzzle: what the stored play carries, and what has been played since.
class PlayClock {
public:
    explicit PlayClock(std::shared_ptr<const toolkit::Clock> clock)
        : stopwatch_(std::move(clock)) {}

    void start() { stopwatch_.start(); }
    void stop() { stopwatch_.stop(); }

    toolkit::Duration elapsed() const { return carriedTime_ + stopwatch_.elapsed(); }

    /// The play has been stored with this time.
    void noteStored(std::chrono::seconds timeSpent) { stored_ = timeSpent; }

    /// Goes on from a play that has just been loaded. What was stored is part of its time already,
    /// so only the time played since is added to it.
    void continueFrom(std::chrono::seconds timeSpent) {
        carriedTime_ += timeSpent - stored_;
        stored_ = timeSpent;
    }

private:
    toolkit::Stopwatch stopwatch_;
    toolkit::Duration carriedTime_{};
    std::chrono::seconds stored_{};
};

}  // namespace puzzlehall
