#pragma once

#include <string_view>

namespace lumenstage {

/// Whether JSON from outside is nested too deeply to be copied, printed or walked by recursion. Ask
/// before parsing it.
bool isNestedTooDeeply(std::string_view json);

}  // namespace lumenstage
