/*
 * Reads and writes numbers as text by rules of its own on top of from_chars() and to_chars().
 * parseNumber() trims and checks that the whole text was used. sparseNumberText() prints fixed
 * decimals, then strips the needless zeros and puts the sign back.
 */
#include "lumenstage/utilities/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace lumenstage {

std::optional<float> parseNumber(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    // For blank text both searches give npos; min() and the wrap of npos + 1 to 0 leave an empty
    // view, which from_chars() refuses.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
    // from_chars() takes no plus sign. "+-5" keeps its plus so that it fails instead of reading as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Refuses leftovers such as "12px", and also "inf" and "nan", which from_chars() accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string sparseNumberText(float value, std::string_view decimalSeparator) {
    constexpr int kDecimals = 5;
    if (!std::isfinite(value)) {
        return {};
    }
    // By way of its shortest digits, so that 1234.56 does not come out as 1234.56006.
    std::array<char, 64> digits{};
    double meant = 0;
    std::from_chars(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr, meant);
    const auto written = std::to_chars(digits.begin(), digits.end(), std::abs(meant),
                                       std::chars_format::fixed, kDecimals);

    const std::string_view fixed(digits.begin(), written.ptr);
    const std::string_view whole = fixed.substr(0, fixed.find('.'));
    std::string_view decimals = fixed.substr(whole.size() + 1);
    decimals = decimals.substr(0, decimals.find_last_not_of('0') + 1);

    // -0.5 is printed as "0.50000", loses its zeros and ends as "-.5". A value such as -0.000001
    // leaves no digits, and so gets no minus either.
    std::string text(whole == "0" ? "" : whole);
    if (!decimals.empty()) {
        text.append(decimalSeparator).append(decimals);
    }
    return value < 0 && !text.empty() ? '-' + text : text;
}

}  // namespace lumenstage
