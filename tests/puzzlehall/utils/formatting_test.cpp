/*
 * Pins the exact texts of the formatting helpers at the values where their output changes shape.
 */
#include "puzzlehall/utils/formatting.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(Formatting, TimeSpentShowsHoursOnlyWhenThereAreSome) {
    EXPECT_EQ(toReadableTimeSpent(0), "00:00");
    EXPECT_EQ(toReadableTimeSpent(3599), "59:59");
    // 3675 seconds are 3600 + 60 + 15.
    EXPECT_EQ(toReadableTimeSpent(3675), "01:01:15");
    EXPECT_EQ(toReadableTimeSpent(360'000), "100:00:00");
}

TEST(Formatting, PercentageIsRounded) {
    EXPECT_EQ(FormatPercentage(0).execute(), "0 %");
    EXPECT_EQ(FormatPercentage(45.4).execute(), "45 %");
    // A half goes up; rounding to the even neighbour would give 44.
    EXPECT_EQ(FormatPercentage(44.5).execute(), "45 %");
}

TEST(Formatting, VersionIsPaddedToThreeParts) {
    EXPECT_EQ(semverPadded("2"), "2.0.0");
    EXPECT_EQ(semverPadded("2.1.3.4"), "2.1.3.4");
    // Empty text counts as one empty part, so two are added.
    EXPECT_EQ(semverPadded(""), ".0.0");
}

TEST(Formatting, SingleLinePutsOneSpaceBeforeEachLine) {
    EXPECT_EQ(singleLine("  a\n  b\n"), " a b ");
    // The blank line still gives its space, which leaves two in a row.
    EXPECT_EQ(singleLine("a \n\n\tb"), " a  b");
}

TEST(Formatting, SameDateReadsEachSideInItsOwnZone) {
    const QDateTime late({2024, 3, 5}, {23, 59}, Qt::UTC);
    EXPECT_TRUE(isSameDate(late, QDateTime({2024, 3, 5}, {0, 1}, Qt::UTC)));
    // The same instant, but at +01:00 it is already 00:59 on 6 March.
    EXPECT_FALSE(isSameDate(late, late.toOffsetFromUtc(3600)));
}

}  // namespace
}  // namespace puzzlehall
