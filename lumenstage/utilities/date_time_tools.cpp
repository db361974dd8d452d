/*
 * Converts between counts since 1970 and calendar readings. Both conversions from a count pass
 * through utcAfterEpoch(), which checks the range and rounds to milliseconds. The local one then
 * shifts the reading by the zone's offset at that moment.
 */
#include "lumenstage/utilities/date_time_tools.h"

#include <cmath>
#include <ctime>

#include "lumenstage/scene/errors.h"

namespace lumenstage::DateTimeTools {
namespace {

DateTime utcAfterEpoch(double milliseconds) {
    constexpr double kYearOne = -62'135'596'800'000;
    constexpr double kYearTenThousand = 253'402'300'800'000;
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(milliseconds >= kYearOne && milliseconds < kYearTenThousand)) {
        throw SceneError("The time is out of range");
    }
    return {m_epochStart.reading + std::chrono::milliseconds(std::llround(milliseconds)),
            DateTime::Kind::Utc};
}

std::time_t wholeSecondsOf(DateTime date) {
    return std::chrono::floor<std::chrono::seconds>(date.reading - m_epochStart.reading).count();
}

}  // namespace

DateTime MStoDateTimeLocal(double tTime) {
    const DateTime utc = utcAfterEpoch(tTime);
    const std::time_t moment = wholeSecondsOf(utc);
    std::tm local{};
    // localtime_r() is not obliged to load the zone settings itself.
    tzset();
    localtime_r(&moment, &local);
    return {utc.reading + std::chrono::seconds(local.tm_gmtoff), DateTime::Kind::Local};
}

DateTime ConvertFromUnixTimestamp(double secondsSince1970) {
    return utcAfterEpoch(secondsSince1970 * 1000);
}

double ConvertToUnixTimestamp(DateTime date) {
    std::time_t seconds = wholeSecondsOf(date);
    if (date.kind != DateTime::Kind::Utc) {
        std::tm fields{};
        // Splits the local reading as if it were UTC, so that mktime() can take the same fields as
        // local time: two hours east of UTC, 7200 becomes 0. The -1 below lets mktime() decide on
        // daylight saving.
        gmtime_r(&seconds, &fields);
        fields.tm_isdst = -1;
        seconds = std::mktime(&fields);
    }
    return static_cast<double>(seconds);
}

}  // namespace lumenstage::DateTimeTools
