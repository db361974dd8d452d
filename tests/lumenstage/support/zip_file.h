#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumenstage {

/// A ZIP of these files in this order, stored uncompressed. A path may come twice. A `claimedSize`
/// replaces every file's true size.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files,
                  std::uint32_t claimedSize = 0);

/// A bundle whose `templates` are these objects, given without the list's brackets.
std::string bundleOf(const std::string& templates, std::map<std::string, std::string> files = {});

/// The bytes of the numbers, as a file of this machine's byte order holds them.
template <class... Numbers>
std::string bytesOf(Numbers... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

}  // namespace lumenstage
