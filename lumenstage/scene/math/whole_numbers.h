#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumenstage {

/// Cuts toward zero. A plain cast is undefined for what an int cannot hold: here that gives the
/// nearest int, or 0 for what is not a number.
inline int truncatedToInt(double number) {
    constexpr double kLeast = std::numeric_limits<int>::min();
    constexpr double kMost = std::numeric_limits<int>::max();
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, kLeast, kMost));
}

/// Halves go to the even neighbour.
inline int roundedToInt(double number) {
    return truncatedToInt(std::nearbyint(number));
}

}  // namespace lumenstage
