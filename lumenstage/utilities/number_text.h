#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace lumenstage {

/// The shortest text that reads back as the same number, with a decimal point: "2", "0.1".
inline std::string shortestText(float number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

/// The finite number that a text holds, with a decimal point and perhaps white space around it.
std::optional<float> parseNumber(std::string_view text);

/// At most five decimals and no zero that can be done without: ".5" for a half, nothing for 0.
std::string sparseNumberText(float value, std::string_view decimalSeparator);

}  // namespace lumenstage
