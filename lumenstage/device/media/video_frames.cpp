/*
 * Turns a video frame into RGBA bytes. Four layouts with colour at half resolution are converted
 * here on the CPU; they differ only in where the colour samples lie, so a small table entry lets
 * one loop serve them all. Other formats, and frames that cannot be mapped, go through QImage
 * instead.
 */
#include "lumenstage/device/media/video_frames.h"

#include <QImage>
#include <QVideoFrame>

namespace lumenstage {
namespace {

/// Where a frame keeps one of its two colour differences, at half its width and height.
struct Chroma {
    int plane;
    // Bytes from the start of a row to its first sample, which is 1 for the second of two
    // interleaved values.
    int offset;
};

struct YuvLayout {
    Chroma u;
    Chroma v;
    /// Bytes from one sample to the next.
    int step;
};

/// How much the colour differences add to each channel, in 256ths.
struct YuvWeights {
    int redOfV;
    int greenOfU;
    int greenOfV;
    int blueOfU;
};

// Scaled for limited-range video: 409 / 256 is about 1.6, the share of V in red.
constexpr YuvWeights kBt601{409, -100, -208, 516};
constexpr YuvWeights kBt709{459, -55, -136, 541};

std::optional<YuvLayout> layoutOf(QVideoFrameFormat::PixelFormat format) {
    switch (format) {
        case QVideoFrameFormat::Format_YUV420P:
            return YuvLayout{{1, 0}, {2, 0}, 1};
        case QVideoFrameFormat::Format_YV12:
            // Like YUV420P, but with the V plane ahead of the U plane.
            return YuvLayout{{2, 0}, {1, 0}, 1};
        case QVideoFrameFormat::Format_NV12:
            // U and V alternate in one plane, hence the step of 2; NV21 swaps their order.
            return YuvLayout{{1, 0}, {1, 1}, 2};
        case QVideoFrameFormat::Format_NV21:
            return YuvLayout{{1, 1}, {1, 0}, 2};
        default:
            return std::nullopt;
    }
}

std::uint8_t channel(int in256ths) {
    // Clamped before the shift: 65535 is the largest value that still fits, as 65535 >> 8 is 255.
    return in256ths < 0 ? 0 : in256ths > 0xffff ? 255 : in256ths >> 8;
}

// The frame must be mapped for the whole call. Any colour space other than BT.709 is treated as
// BT.601.
Bitmap fromYuv(const QVideoFrame& mapped, YuvLayout layout) {
    const bool isBt709 = mapped.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    const YuvWeights weights = isBt709 ? kBt709 : kBt601;
    const auto rowOf = [&](int plane, std::ptrdiff_t row) {
        // Rows may be padded, so the stride comes from the frame and not from its width.
        return mapped.bits(plane) + row * mapped.bytesPerLine(plane);
    };

    Bitmap bitmap{mapped.width(), mapped.height(), {}};
    bitmap.pixels.resize(4UL * bitmap.width * bitmap.height);
    std::uint8_t* out = bitmap.pixels.data();
    for (int row = 0; row < bitmap.height; ++row) {
        const uchar* lumas = rowOf(0, row);
        // Two rows of brightness share one row of colour: rows 6 and 7 both read row 3.
        const uchar* us = rowOf(layout.u.plane, row / 2) + layout.u.offset;
        const uchar* vs = rowOf(layout.v.plane, row / 2) + layout.v.offset;
        // Without colour, a brightness of 16 gives 128, which shifts down to 0, and 235 gives 298
        // * 219 + 128 = 65390, which shifts down to 255. The added 128 rounds the result.
        for (std::ptrdiff_t column = 0; column < bitmap.width; ++column) {
            // Video keeps its brightness between 16 and 235.
            const int luma = 298 * (lumas[column] - 16) + 128;
            // The division must come first: with a step of 2, columns 4 and 5 both read byte 4.
            // Subtracting 128 makes the neutral value 0.
            const int u = us[column / 2 * layout.step] - 128;
            const int v = vs[column / 2 * layout.step] - 128;
            *out++ = channel(luma + weights.redOfV * v);
            *out++ = channel(luma + weights.greenOfU * u + weights.greenOfV * v);
            *out++ = channel(luma + weights.blueOfU * u);
            *out++ = 255;
        }
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> bitmapOf(QVideoFrame frame) {
    if (const auto layout = layoutOf(frame.pixelFormat());
        layout && frame.map(QVideoFrame::ReadOnly)) {
        Bitmap bitmap = fromYuv(frame, *layout);
        // The pixels have been copied by now; the mapped pointers are invalid after this.
        frame.unmap();
        return bitmap;
    }
    const QImage picture = frame.toImage().convertToFormat(QImage::Format_RGBA8888);
    if (picture.isNull()) {
        return std::nullopt;
    }
    // At four bytes per pixel QImage rows have no padding, so the bytes can be copied in one run.
    return Bitmap{picture.width(),
                  picture.height(),
                  {picture.constBits(), picture.constBits() + picture.sizeInBytes()}};
}

}  // namespace lumenstage
