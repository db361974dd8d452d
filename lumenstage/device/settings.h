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
};

/// Reads the host's JSON object, ignoring keys that are meant for others. Throws
/// std::invalid_argument, naming the key, if a value cannot be used.
Settings readSettings(std::string_view json);

}  // namespace lumenstage
