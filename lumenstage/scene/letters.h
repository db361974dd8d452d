#pragma once

#include <cstddef>
#include <string_view>

namespace lumenstage {

/// The start of UTF-8 `text` up to `letters` letters (code points).
std::string_view firstLetters(std::string_view text, std::size_t letters);

/// The start of UTF-8 `text` in at most `bytes` bytes, without cutting a letter in two.
std::string_view firstBytes(std::string_view text, std::size_t bytes);

}  // namespace lumenstage
