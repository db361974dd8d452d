#pragma once

#include <map>
#include <string>

namespace lumenstage {

/// The example story as a bundle whose pictures and sounds the fake platform can read. A sound
/// lasts as many seconds as `soundSeconds` gives for its file name, and 2 otherwise.
std::string packExampleStory(const std::map<std::string, std::string>& soundSeconds = {});

}  // namespace lumenstage
