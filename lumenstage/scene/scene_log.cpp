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
        ++known->heldBack;
        if (now - known->at >= kQuietSeconds) {
            sayHeldBack(*known, now);
        }
        return;
    }
    out_.write(level, line);
    if (watched_.size() == kLinesWatched) {
        // Of those said at the same time, the one watched first.
        const auto oldest = std::ranges::min_element(watched_, {}, &Said::at);
        sayHeldBack(*oldest, now);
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
        if (said.heldBack == 0) {
            return true;
        }
        sayHeldBack(said, now);
        return false;
    });
}

void SceneLog::sayHeldBack(Said& said, double now) {
    const std::size_t heldBack = std::exchange(said.heldBack, 0);
    if (heldBack == 0) {
        return;
    }
    said.at = now;
    // One of them is the line said; the others are counted after it.
    const std::size_t more = heldBack - 1;
    out_.write(said.level, more == 0 ? said.text
                                     : said.text + " (" + std::to_string(more) +
                                           (more == 1 ? " more time)" : " more times)"));
}

}  // namespace lumenstage
