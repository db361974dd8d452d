#pragma once

#include <chrono>

namespace lumenstage {

/// What a calendar and a clock show, and which clock that is.
struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    std::chrono::local_time<std::chrono::milliseconds> reading;
    Kind kind = Kind::Unspecified;

    bool operator==(const DateTime&) const = default;
};

/// A time outside the years 1 to 9999 throws SceneError.
namespace DateTimeTools {

inline constexpr DateTime m_epochStart{};

/// The device's local time that many milliseconds after the epoch.
DateTime MStoDateTimeLocal(double tTime);
/// In UTC.
DateTime ConvertFromUnixTimestamp(double secondsSince1970);
/// Whole seconds, rounded down. A date that is not marked UTC counts as local time.
double ConvertToUnixTimestamp(DateTime date);

}  // namespace DateTimeTools
}  // namespace lumenstage
