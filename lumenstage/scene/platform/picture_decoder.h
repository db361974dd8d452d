#pragma once

#include <cstddef>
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
    /// The size of the pixels that decode() would give, from the file's header alone, so that
    /// they can be paid for before they are made. Throws as decode() does for what it refuses
    /// before reading the pixels.
    virtual std::size_t decodedSize(std::string_view file) const = 0;
};

}  // namespace lumenstage
