/*
 * Reads and writes one subtitle line as JSON. Parse accepts times as numbers or as text and puts
 * defaults in place of what it cannot use. SaveToJSON writes the same three keys, so a saved line
 * can be parsed again, with its times at one decimal and without its event.
 */
#include "lumenstage/components/text/subtitle.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/types/component_type.h"
#include "lumenstage/utilities/number_text.h"

namespace lumenstage {
namespace {

using Json = nlohmann::ordered_json;

float secondsOf(const Json& line, const char* key) {
    const auto found = line.find(key);
    if (found != line.end() && found->is_string()) {
        return parseNumber(found->get_ref<const std::string&>()).value_or(0);
    }
    const double seconds = found != line.end() && found->is_number() ? found->get<double>() : 0;
    // A number beyond the range of float, such as 1e39, counts as 0, since converting it would be
    // undefined.
    return std::abs(seconds) <= std::numeric_limits<float>::max() ? static_cast<float>(seconds) : 0;
}

/// Halves go to the even digit, and a whole number is written without a fraction.
Json toOneDecimal(float seconds) {
    // 2.25 becomes 22.5, then 22, and is written as 2.2; 3.04 becomes 30, then 3, and is written
    // without a fraction.
    const double rounded = std::nearbyint(static_cast<double>(seconds) * 10) / 10;
    // The limit keeps the cast to 64 bits in range.
    const bool isWhole = rounded == std::trunc(rounded) && std::abs(rounded) < 1e15;
    return isWhole ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

}  // namespace

void Subtitle::describe(RecordType<Subtitle>& type) {
    type.field("subtitle", &Subtitle::subtitle)
        .field("startTimeSeconds", &Subtitle::startTimeSeconds)
        .field("endTimeSeconds", &Subtitle::endTimeSeconds)
        .field("eventOnComplete", &Subtitle::eventOnComplete);
}

bool Subtitle::Parse(const Json& node) {
    const auto text = node.find("subtitle");
    subtitle = text != node.end() && text->is_string() ? text->get<std::string>() : "";
    startTimeSeconds = secondsOf(node, "startTime");
    endTimeSeconds = secondsOf(node, "endTime");
    return !subtitle.empty();
}

Json Subtitle::SaveToJSON() const {
    return {{"subtitle", subtitle},
            {"startTime", toOneDecimal(startTimeSeconds)},
            {"endTime", toOneDecimal(endTimeSeconds)}};
}

}  // namespace lumenstage
