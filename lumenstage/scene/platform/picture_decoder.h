#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumenstage {

/// Rows from the top down, four bytes a pixel: red, green, blue (sRGB) and straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    /// Reads a PNG or JPEG file. Throws std::runtime_error for anything else, and for a picture
    /// that is broken or too large to draw. May be called from any thread.
    virtual Bitmap decode(std::string_view file) const = 0;
};

}  // namespace lumenstage
