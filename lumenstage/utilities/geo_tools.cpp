/*
 * Projects latitudes and longitudes onto a flat map or into earth-centred space, and writes them
 * as text. The two text forms differ in rounding: decimal degrees go through sparseNumberText(),
 * while angleText() rounds to whole seconds before it splits them.
 */
#include "lumenstage/utilities/geo_tools.h"

#include <cmath>

#include "lumenstage/utilities/number_text.h"

namespace lumenstage::GeoTools {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::string twoDigits(int number) {
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

std::string angleText(float angle) {
    // Rounding comes before the split so that it carries over: 1.99999 becomes 7200 seconds and
    // reads 2° 00' 00", never 60 seconds.
    const int seconds = static_cast<int>(std::lrint(angle * 3600));
    const int degrees = seconds / 3600;
    const int rest = std::abs(seconds % 3600);
    // An integer 0 has no sign, so -0.5, which is -1800 seconds, would lose its minus without
    // this.
    const char* signOfNoDegrees = seconds < 0 && degrees == 0 ? "-" : "";
    return signOfNoDegrees + GetDegreesMinutesSecondsString(degrees, rest / 60, rest % 60);
}

}  // namespace

Vec2 LatLonToWorldMercator(float mapWidth, float mapHeight, float lat, float lon) {
    const float stretch = std::log10(std::tan(lat * kPi / 180 * 0.5F + kPi / 4));
    // Latitude 0 has a stretch of 0 and lands at half the height. The negative divisor makes y
    // shrink toward the north.
    return {mapWidth / 360 * (lon + 180), mapHeight * 0.5F + stretch * mapWidth / (-2 * kPi)};
}

Vec3 geoToEcef(float lat, float lon, float alt) {
    constexpr float kRadiansInDegree = 0.017453292F;
    constexpr auto kEccentricitySquared = static_cast<float>(wgs84FirstEccentricitySquared);
    const float phi = lat * kRadiansInDegree;
    const float lambda = lon * kRadiansInDegree;
    const float sinPhi = std::sin(phi);
    const float primeVertical = static_cast<float>(wgs84SemiMajorAxis) /
                                std::sqrt(1 - kEccentricitySquared * sinPhi * sinPhi);
    const float fromAxis = (primeVertical + alt) * std::cos(phi);
    // The factor flattens the ellipsoid along the polar axis: at the pole with no altitude this
    // comes to the semi-minor axis, about 6356752.
    const double north = ((1 - wgs84FirstEccentricitySquared) * primeVertical + alt) * sinPhi;
    return {-fromAxis * std::cos(lambda), static_cast<float>(north), -fromAxis * std::sin(lambda)};
}

std::string GetDecimalDegreesString(float lat, float lon, std::string_view decimalSeparator) {
    return sparseNumberText(lat, decimalSeparator) + ", " + sparseNumberText(lon, decimalSeparator);
}

std::string GetDegreesMinutesSecondsString(float lat, float lon) {
    return angleText(lat) + ", " + angleText(lon);
}

std::string GetDegreesMinutesSecondsString(int degrees, int minutes, int seconds) {
    return std::to_string(degrees) + "° " + twoDigits(minutes) + "' " + twoDigits(seconds) + '"';
}

double ConvertDMSToDouble(double degrees, double minutes, double seconds) {
    return degrees + minutes / 60 + seconds / 3600;
}

}  // namespace lumenstage::GeoTools
