/*
 * Checks the precedence order of semantic versions and the texts that parse() refuses.
 */
#include "puzzlehall/utils/semantic_version.h"

#include <gtest/gtest.h>

namespace puzzlehall {
namespace {

TEST(SemanticVersionTest, OrdersByPrecedence) {
    // Numbers compare as numbers, so beta.2 comes before beta.11 and 1.9.0 before 1.10.0. A
    // pre-release comes before its release. The last major number does not fit in 64 bits.
    const QStringList ascending{"0.0.0",
                                "1.0.0-2",
                                "1.0.0-alpha",
                                "1.0.0-alpha.1",
                                "1.0.0-alpha.beta",
                                "1.0.0-beta.2",
                                "1.0.0-beta.11",
                                "1.0.0+build.7",
                                "1.9.0",
                                "1.10.0",
                                "99999999999999999999.0.0"};
    // Takes each pair both ways round and each version against itself, where neither may be less.
    for (qsizetype i = 0; i < ascending.size(); ++i) {
        for (qsizetype j = 0; j < ascending.size(); ++j) {
            EXPECT_EQ(SemanticVersion::parse(ascending[i]).value() <
                          SemanticVersion::parse(ascending[j]).value(),
                      i < j)
                << qPrintable(ascending[i]) << " and " << qPrintable(ascending[j]);
        }
    }
}

TEST(SemanticVersionTest, RefusesOtherTexts) {
    // Leading zeros are refused in a numeric pre-release part too, and so is a newline at the end.
    for (const char* text :
         {"", "2.0", "2.0.0.1", "v2.0.0", "02.0.0", "2.0.0-", "2.0.0-01", "2.0.0\n"}) {
        EXPECT_FALSE(SemanticVersion::parse(text)) << text;
    }
}

}  // namespace
}  // namespace puzzlehall
