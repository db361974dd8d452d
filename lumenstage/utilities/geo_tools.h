#pragma once

#include <numbers>
#include <string>
#include <string_view>

#include "lumenstage/scene/math/vectors.h"

// Latitudes and longitudes are degrees, north and east positive. Lengths are metres.
namespace lumenstage::GeoTools {

inline constexpr double wgs84SemiMajorAxis = 6378137;
inline constexpr double wgs84SemiMinorAxis = 6356752.314245;
inline constexpr double wgs84FirstEccentricitySquared = 0.006694379990137799;
inline constexpr double earthCircumfrence = wgs84SemiMajorAxis * 2 * std::numbers::pi;

/// From the map's top left; not finite at the poles. The logarithm is to base 10, unlike that of
/// the usual projection: authored maps are drawn to fit it.
Vec2 LatLonToWorldMercator(float mapWidth, float mapHeight, float lat, float lon);

/// From the earth's centre, with y toward the north pole, x toward longitude 180 and z toward 90
/// west.
Vec3 geoToEcef(float lat, float lon, float alt);

std::string GetDecimalDegreesString(float lat, float lon, std::string_view decimalSeparator);
std::string GetDegreesMinutesSecondsString(float lat, float lon);
std::string GetDegreesMinutesSecondsString(int degrees, int minutes, int seconds);
double ConvertDMSToDouble(double degrees, double minutes, double seconds);

}  // namespace lumenstage::GeoTools
