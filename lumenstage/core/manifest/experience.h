#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace lumenstage {

/// One entry of the manifest.
struct Experience {
    /// `repoUrl` is the base of the bundles' addresses. Throws SceneError for an "is_AR" that is
    /// neither empty nor a truth value.
    static Experience fromJson(const nlohmann::json& entry, const std::string& repoUrl);

    /// What the host designates it by, and what analytics reports.
    std::string ExperienceName;
    std::string ExperienceURL;
    std::string PlaceholderURL;
    std::string ImageURL;
    /// May hold "{surface}".
    std::string AdviceString;
    /// The word for the surface to scan.
    std::string SurfaceType;
    float MinScale = 0;
    float MaxScale = 0;
    float Version = 0;
    /// Whether it is placed on a surface in the camera's view.
    bool IsAR = true;
};

}  // namespace lumenstage
