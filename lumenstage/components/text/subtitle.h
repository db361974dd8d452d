#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// A line that is timed against a clip.
struct Subtitle {
    static void describe(RecordType<Subtitle>& type);

    /// Reads a line of a subtitle file, where whatever is missing or wrong counts as empty or 0.
    /// False if the line has no text.
    bool Parse(const nlohmann::ordered_json& node);
    /// With the times rounded to one decimal.
    nlohmann::ordered_json SaveToJSON() const;

    std::string subtitle;
    float startTimeSeconds = 0;
    /// 0 for none.
    float endTimeSeconds = 0;
    std::optional<NCEvent> eventOnComplete;
};

/// Never null. A display holds the enqueuer's own lines, so that a once-only event stays completed.
using Subtitles = std::vector<std::shared_ptr<Subtitle>>;

}  // namespace lumenstage
