#pragma once

#include <memory>
#include <string>

#include "lumenstage/scene/assets/asset.h"
#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// A sound file of a bundle, still encoded.
struct Sound : Asset {
    static constexpr char kSection[] = "sounds";
    static std::shared_ptr<Sound> load(const Reader& path);

    std::shared_ptr<const std::string> file;
};

/// A text file of a bundle.
struct TextFile : Asset {
    static constexpr char kSection[] = "texts";
    static std::shared_ptr<TextFile> load(const Reader& path);

    std::string text;
};

}  // namespace lumenstage
