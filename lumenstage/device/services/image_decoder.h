#pragma once

#include "lumenstage/scene/platform/picture_decoder.h"

namespace lumenstage {

/// Decodes with Qt's PNG and JPEG readers; its other formats never see downloaded bytes.
class ImageDecoder final : public PictureDecoder {
public:
    /// The longest side that every supported graphics device can hold in a texture.
    static constexpr int kLongestSide = 4096;

    Bitmap decode(std::string_view file) const override;
    std::size_t decodedSize(std::string_view file) const override;
};

}  // namespace lumenstage
