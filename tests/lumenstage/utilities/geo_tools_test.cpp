/*
 * Pins geographic conversions and number texts to worked values: points on the ellipsoid, angle
 * strings, and numbers written and read back. The cases share no state and need no scene.
 */
#include "lumenstage/utilities/geo_tools.h"

#include "lumenstage/utilities/number_text.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

TEST(GeoToolsTest, PlacesPointsOnTheEllipsoid) {
    // Longitude 0 points along negative x, the north pole along positive y and longitude -90 along
    // positive z. The height of 1000 adds to the radius.
    EXPECT_THAT(GeoTools::geoToEcef(0, 0, 0), isNear({-6378137, 0, 0}, 1));
    EXPECT_THAT(GeoTools::geoToEcef(90, 0, 0), isNear({0, 6356752, 0}, 1));
    EXPECT_THAT(GeoTools::geoToEcef(0, -90, 1000), isNear({0, 0, 6379137}, 1));
}

TEST(GeoToolsTest, WritesCoordinates) {
    EXPECT_EQ(GeoTools::GetDegreesMinutesSecondsString(-0.5F, 10.25F),
              "-0° 30' 00\", 10° 15' 00\"");
    // Seconds that round up to 60 carry through the minutes into the degrees, so 59.99999 becomes
    // 60° 00' 00".
    EXPECT_EQ(GeoTools::GetDegreesMinutesSecondsString(-33.8568F, 59.99999F),
              "-33° 51' 24\", 60° 00' 00\"");
    // 0.036 seconds round to zero, and the minus sign goes with them.
    EXPECT_EQ(GeoTools::GetDegreesMinutesSecondsString(-0.00001F, 0), "0° 00' 00\", 0° 00' 00\"");
    EXPECT_EQ(GeoTools::GetDecimalDegreesString(51.5F, -0.125F, ","), "51,5, -,125");
    EXPECT_DOUBLE_EQ(GeoTools::ConvertDMSToDouble(10, 15, 36), 10.26);
}

TEST(NumberTextTest, DropsEveryZeroThatItCan) {
    const std::pair<float, const char*> cases[] = {
        {0, ""},      {0.5F, ".5"}, {12.3456789F, "12.34568"}, {1234.56F, "1234.56"},
        {100, "100"}, {-1e-7F, ""}, {-9.999999F, "-10"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(sparseNumberText(value, "."), text);
    }
}

TEST(NumberTextTest, ReadsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(parseNumber(" +1.5e1\n"), 15);
    EXPECT_EQ(parseNumber("-.25"), -0.25F);
    // 1e39 exceeds the range of a float, so it is refused just as "inf" is.
    for (const char* text : {"", " ", "1,5", "1.5 m", "+-1", "inf", "nan", "1e39"}) {
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace lumenstage
