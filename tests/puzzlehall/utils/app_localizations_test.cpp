/*
 * Pins the plural rule of nItems: just 1 keeps the singular, -1 does not, and 1200 is written
 * without a separator.
 */
#include "puzzlehall/utils/app_localizations.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(AppLocalizationsTest, OnlyOneIsSingular) {
    EXPECT_EQ(AppLocalizations::nItems(0, "Day"), "0 Days");
    EXPECT_EQ(AppLocalizations::nItems(1, "Day"), "1 Day");
    EXPECT_EQ(AppLocalizations::nItems(1200, "Day"), "1200 Days");
    EXPECT_EQ(AppLocalizations::nItems(-1, "Day"), "-1 Days");
}

}  // namespace
}  // namespace puzzlehall
