/*
 * Counts open brackets outside strings in one pass without recursion, and stops as soon as the
 * depth reaches 129.
 */
#include "lumenstage/scene/json_text.h"

namespace lumenstage {

bool isNestedTooDeeply(std::string_view json) {
    constexpr int kDeepest = 128;
    int depth = 0;
    bool inText = false;
    for (std::size_t index = 0; index < json.size() && depth <= kDeepest; ++index) {
        const char letter = json[index];
        if (letter == '"') {
            inText = !inText;
        } else if (inText) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            index += letter == '\\' ? 1 : 0;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return depth > kDeepest;
}

}  // namespace lumenstage
