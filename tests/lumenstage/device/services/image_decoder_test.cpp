/*
 * Encodes small pictures in memory with Qt and feeds them to ImageDecoder. Both decode(), which
 * gives the pixels, and decodedSize(), which goes by the header, are run on the same kinds of
 * file, so the two have to agree on sizes and, apart from a cut-off body, on refusals.
 */
#include "lumenstage/device/services/image_decoder.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>

namespace lumenstage {
namespace {

/// Red, with a half transparent blue pixel at the top left.
std::string picture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.setPixel(0, 0, qRgba(0, 0, 255, 128));
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data().toStdString();
}

TEST(ImageDecoder, GivesStraightRgbaFromTheTopDownOfTheSizeThatTheHeaderTells) {
    // Premultiplied alpha would turn the first pixel into 0, 0, 128, 128, and a bottom-up order
    // would put the red one first.
    EXPECT_THAT(ImageDecoder().decode(picture(1, 2, "png")).pixels,
                testing::ElementsAre(0, 0, 255, 128, 255, 0, 0, 255));
    for (const char* format : {"png", "jpeg"}) {
        const std::string file = picture(5, 3, format);
        // 5 * 3 pixels of 4 bytes make 60, for JPEG too, although it stores no alpha.
        EXPECT_EQ(ImageDecoder().decodedSize(file), 60) << format;
        EXPECT_EQ(ImageDecoder().decode(file).pixels.size(), 60) << format;
    }
}

TEST(ImageDecoder, RefusesBrokenHugeAndForeignPictures) {
    for (const std::string& file : {picture(8, 8, "png").substr(0, 60), picture(4097, 1, "png"),
                                    picture(8, 8, "bmp"), std::string()}) {
        EXPECT_THROW(ImageDecoder().decode(file), std::runtime_error);
    }
    // Its header alone does not show that the first is cut short.
    for (const std::string& file : {picture(4097, 1, "png"), picture(8, 8, "bmp"), std::string()}) {
        EXPECT_THROW(ImageDecoder().decodedSize(file), std::runtime_error);
    }
}

}  // namespace
}  // namespace lumenstage
