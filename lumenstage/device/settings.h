#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lumenstage/scene/platform/application.h"

namespace lumenstage {

/// What the host has said about itself, with defaults for what it left out.
struct Settings {
    ApplicationFacts application;
    /// Holds the persistent store and the export folder.
    std::string dataFolder;
    std::vector<std::string> cameraNames;
    /// The keys that neither this library nor the games module reads, such as a mistyped one.
    std::vector<std::string> unknownKeys;
};

/// Reads the host's JSON object, passing over the keys of the games module, since one settings
/// file may serve both libraries. Throws std::invalid_argument, naming the key, if a value cannot
/// be used.
Settings readSettings(std::string_view json);

}  // namespace lumenstage
