#pragma once

#include <optional>
#include <string_view>

#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or one of HTML's basic colour names.
std::optional<Color> parseHtmlColor(std::string_view text);

}  // namespace lumenstage
