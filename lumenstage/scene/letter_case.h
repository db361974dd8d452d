#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace lumenstage {

/// Whether `text` is `word`, which is written in lower case, whatever the case of the letters of
/// `text`. Only the letters of ASCII have a case here.
inline bool isWordInAnyCase(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word, [](unsigned char given, unsigned char lower) {
        return std::tolower(given) == lower;
    });
}

}  // namespace lumenstage
