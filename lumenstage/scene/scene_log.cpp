#include "lumenstage/scene/scene_log.h"

#include <algorithm>
#include <utility>

#include "lumenstage/scene/letters.h"
#include "lumenstage/scene/tasks/clock.h"

namespace lumenstage {

SceneLog::SceneLog(Log& out, const Clock& clock) : out_(out), clock_(clock) {}

void SceneLog::write(LogLevel level, std::string_view text) {
    std::string line(firstBytes(text, kLongestLine));
    if (line.size() < text.size()) {
        line += " [cut: " + std::to_string(text.size() - line.size()) + " bytes more]";
    }
    const double now = clock_.realTime();
    const auto known = std::ranges::find_if(
        watched_, [&](const Said& said) { return said.level == level && said.text == line; });
    if (known != watched_.end()) {
        if (now - known->at < kQuietSeconds) {
            ++known->since;
            return;
        }
        // Said a while ago, and no frame has ended since to say its repeats.
        sayRepeats(*known);
        known->at = now;
        out_.write(level, line);
        return;
    }
    out_.write(level, line);
    if (watched_.size() == kLinesWatched) {
        // Of those said at the same time, the one watched first.
        const auto oldest = std::ranges::min_element(watched_, {}, &Said::at);
        sayRepeats(*oldest);
        watched_.erase(oldest);
    }
    watched_.push_back({level, std::move(line), now});
}

void SceneLog::endFrame() {
    const double now = clock_.realTime();
    std::erase_if(watched_, [&](Said& said) {
        if (now - said.at < kQuietSeconds) {
            return false;
        }
        if (said.since == 0) {
            return true;
        }
        sayRepeats(said);
        said.at = now;
        return false;
    });
}

void SceneLog::sayRepeats(Said& said) {
    if (const std::size_t since = std::exchange(said.since, 0)) {
        out_.write(said.level, said.text + " (" + std::to_string(since) +
                                   (since == 1 ? " more time)" : " more times)"));
    }
}

}  // namespace lumenstage
