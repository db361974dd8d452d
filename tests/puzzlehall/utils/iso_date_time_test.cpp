/*
 * Checks how IsoDateTime reads, writes and compares times, with and without an offset.
 */
#include "puzzlehall/utils/iso_date_time.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(IsoDateTime, ReadsEachFormAndWritesTheStandardOne) {
    // Text with an offset is written in UTC with a Z, so 23:30 at -05:00 becomes 04:30 the next
    // day. Text without one stays without. Digits beyond microseconds are cut off.
    const std::pair<QString, QString> cases[] = {
        {"2023-01-05", "2023-01-05T00:00:00.000"},
        {"20230105T0715", "2023-01-05T07:15:00.000"},
        {"2024-03-05 14:03:22.1", "2024-03-05T14:03:22.100"},
        {"2024-03-05T14:03:22.123045678Z", "2024-03-05T14:03:22.123045Z"},
        {"2024-03-01T23:30:00-05:00", "2024-03-02T04:30:00.000Z"},
    };
    for (const auto& [text, standard] : cases) {
        EXPECT_EQ(IsoDateTime::parse(text).toText(), standard);
    }
    // A day that does not exist, such as 30 February, is refused and not carried over into March.
    for (const QString text : {"", "soon", "2023-02-30", "2023-01-05T25:00", "2023-01-05x"}) {
        EXPECT_THROW(IsoDateTime::parse(text), toolkit::FormatError) << qPrintable(text);
    }
}

TEST(IsoDateTime, ComparesInstants) {
    EXPECT_TRUE(IsoDateTime::parse(u"2024-03-05T12:00:00+02:00") ==
                IsoDateTime::parse(u"2024-03-05T10:00:00Z"));
    EXPECT_TRUE(IsoDateTime::parse(u"2024-03-05T10:00:00.000001Z") >
                IsoDateTime::parse(u"2024-03-05T10:00:00Z"));
    // The two days between them exceed any zone's offset, so the order holds wherever the first is
    // read.
    EXPECT_TRUE(IsoDateTime::parse(u"2024-03-03") < IsoDateTime::parse(u"2024-03-05T00:00:00Z"));
}

TEST(IsoDateTime, MidnightThatSummerTimeSkipsStaysOnItsDay) {
    // Clocks there went from 00:00 straight to 01:00 that day, so the day's first moment is 01:00.
    const QDateTime start =
        IsoDateTime::parse(u"2018-11-04").toDateTime(QTimeZone("America/Sao_Paulo"));
    EXPECT_EQ(start.toString(Qt::ISODate), "2018-11-04T01:00:00-02:00");
}

}  // namespace
}  // namespace puzzlehall
