#pragma once

#include <array>
#include <charconv>
#include <string>

namespace lumenstage {

/// The shortest text that reads back as the same number, with a decimal point: "2", "0.1".
inline std::string shortestText(float number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

}  // namespace lumenstage
