#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lumenstage/scene/platform/log.h"

namespace lumenstage {

class Clock;

/// The scene's log, in front of the platform's, which keeps what a bundle can make it say within
/// bounds. A line is cut past kLongestLine bytes. A line that comes again within kQuietSeconds of
/// when it was last said is held back, and when those seconds are over it is said once for all
/// that were held back, with a count of the others: "DebugLog: tick (59 more times)" stands for 60.
/// So a line logged every frame is said once a second, and one logged less often each time. Main
/// thread only.
class SceneLog final : public Log {
public:
    static constexpr std::size_t kLongestLine = 4096;
    static constexpr double kQuietSeconds = 1;
    /// The lines that it watches for repeats; a new one makes it forget the one said longest ago.
    static constexpr std::size_t kLinesWatched = 64;

    /// Both must outlive it. Time is the clock's real time.
    SceneLog(Log& out, const Clock& clock);

    void write(LogLevel level, std::string_view text) override;
    /// Says the counts of the lines whose quiet time is over. At the end of each frame.
    void endFrame();

private:
    struct Said {
        LogLevel level;
        std::string text;
        double at;
        /// Since it was last said.
        std::size_t heldBack = 0;
    };

    /// Says the line for those held back, if there are any.
    void sayHeldBack(Said& said, double now);

    Log& out_;
    const Clock& clock_;
    std::vector<Said> watched_;
};

}  // namespace lumenstage
