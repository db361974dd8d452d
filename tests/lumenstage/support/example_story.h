#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace lumenstage {

/// The example story as a bundle whose pictures and sounds the fake platform can read. A sound
/// lasts as many seconds as `soundSeconds` gives for its file name, and 2 otherwise.
std::string packExampleStory(const std::map<std::string, std::string>& soundSeconds = {});

/// Any of the example experiences, such as "lighthouse" or "terns_placeholder", in the same way,
/// with white pictures `pictureSide` pixels square.
std::string packExampleExperience(const std::string& name, std::uint16_t pictureSide,
                                  const std::map<std::string, std::string>& soundSeconds = {});

}  // namespace lumenstage
