#pragma once

#include <string_view>

namespace lumenstage {

/// Whether `path`, joined to a folder, names something inside that folder: it is not empty or
/// absolute, has no ".." step, and holds no backslash, colon or NUL.
bool staysInsideFolder(std::string_view path);

}  // namespace lumenstage
