#include "lumenstage/scene/letters.h"

namespace lumenstage {
namespace {

/// Whether the byte carries on the letter that an earlier byte began.
bool continuesALetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string_view firstLetters(std::string_view text, std::size_t letters) {
    // A letter takes one byte or more.
    if (text.size() <= letters) {
        return text;
    }
    std::size_t end = 0;
    for (std::size_t counted = 0; counted < letters && end < text.size(); ++counted) {
        do {
            ++end;
        } while (end < text.size() && continuesALetter(text[end]));
    }
    return text.substr(0, end);
}

std::string_view firstBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    std::size_t end = bytes;
    while (end > 0 && continuesALetter(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

}  // namespace lumenstage
