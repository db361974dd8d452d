#pragma once

#include <algorithm>
#include <cstdint>

namespace lumenstage {

/// The scene's two clocks, in seconds since start-up. Both stand still within a frame.
class Clock {
public:
    /// After a stall the game clock moves on by no more than this much real time.
    static constexpr double kLongestFrame = 0.5;

    /// Game time, which the time scale stretches. Waits and animations follow it.
    double time() const { return time_; }
    /// The game time that this frame added.
    float frameTime() const { return frameTime_; }
    double realTime() const { return realTime_; }
    /// The number of frames begun so far.
    std::uint64_t frame() const { return frame_; }

    float timeScale() const { return timeScale_; }
    /// Held within 0 to 100. Applies from the next frame.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? std::min(scale, 100.0F) : 0; }

    void beginFrame(double realSeconds) {
        const double gameSeconds = std::min(realSeconds, kLongestFrame) * timeScale_;
        ++frame_;
        frameTime_ = static_cast<float>(gameSeconds);
        time_ += gameSeconds;
        realTime_ += realSeconds;
    }

    /// Accounts for time in which no frames ran, such as time spent in the background.
    void skipRealTime(double realSeconds) { realTime_ += realSeconds; }

private:
    double time_ = 0;
    double realTime_ = 0;
    float frameTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace lumenstage
