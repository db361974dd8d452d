/*
 * Reads a colour either from hex digits after a "#" or by looking its name up in a table whose
 * entries are hex digits too, so both ways end in parseDigits. Text that fits neither gives
 * nullopt.
 */
#include "lumenstage/scene/math/colors.h"

#include <charconv>
#include <memory>
#include <utility>

#include "lumenstage/scene/letter_case.h"

namespace lumenstage {
namespace {

// Names must be in lower case, because isWordInAnyCase lowers only the text it is given. The
// digits carry no "#".
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},  {"black", "000000"},   {"blue", "0000ff"},    {"brown", "a52a2a"},
    {"cyan", "00ffff"},  {"fuchsia", "ff00ff"}, {"gray", "808080"},    {"green", "008000"},
    {"grey", "808080"},  {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"},
    {"navy", "000080"},  {"olive", "808000"},   {"orange", "ffa500"},  {"purple", "800080"},
    {"red", "ff0000"},   {"silver", "c0c0c0"},  {"teal", "008080"},    {"white", "ffffff"},
    {"yellow", "ffff00"}};

std::optional<Color> parseDigits(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return std::nullopt;
    }
    const std::size_t width = count > 4 ? 2 : 1;
    // Alpha stays 1 when only three channels are given.
    Color color(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned level = 0;
        const char* begin = std::to_address(digits.begin());
        const char* end = begin + width;
        // Stopping short of the end means a character that is no hex digit, as in "1g".
        if (std::from_chars(begin, end, level, 16).ptr != end) {
            return std::nullopt;
        }
        // Dividing by the highest level of the width makes "f" and "ff" both 1; "80" gives 128 /
        // 255, about 0.502.
        color[channel] = static_cast<float>(level) / (width == 2 ? 255.0F : 15.0F);
    }
    return color;
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        return parseDigits(text.substr(1));
    }
    for (const auto& [name, digits] : kNamedColors) {
        if (isWordInAnyCase(text, name)) {
            return parseDigits(digits);
        }
    }
    return std::nullopt;
}

}  // namespace lumenstage
