/*
 * Turns PNG and JPEG bytes into RGBA pixels, or tells their decoded size from the header. Both go
 * through PictureReader, which picks the format and refuses oversized pictures before pixels are
 * decoded.
 */
#include "lumenstage/device/services/image_decoder.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <QBuffer>
#include <QImageReader>

namespace lumenstage {
namespace {

const char* formatOf(std::string_view file) {
    if (file.starts_with("\x89PNG")) {
        return "png";
    }
    if (file.starts_with("\xFF\xD8")) {
        return "jpeg";
    }
    throw std::runtime_error("Not a PNG or JPEG picture");
}

/// Reads a picture from memory, once its header has been checked.
class PictureReader {
public:
    // The bytes are not copied, so `file` must outlive the reader.
    explicit PictureReader(std::string_view file)
        : bytes_(QByteArray::fromRawData(std::to_address(file.begin()), std::ssize(file))),
          buffer_(&bytes_),
          reader_(&buffer_, formatOf(file)) {
        // Keeps Qt from trying other formats when the chosen one does not fit.
        reader_.setAutoDetectImageFormat(false);
        if (const QSize size = reader_.size();
            std::max(size.width(), size.height()) > ImageDecoder::kLongestSide) {
            throw std::runtime_error("The picture is more than " +
                                     std::to_string(ImageDecoder::kLongestSide) + " pixels across");
        }
    }

    QImageReader& operator*() { return reader_; }

private:
    // The order matters: the buffer points to the bytes, and the reader to the buffer.
    QByteArray bytes_;
    QBuffer buffer_;
    QImageReader reader_;
};

}  // namespace

std::size_t ImageDecoder::decodedSize(std::string_view file) const {
    PictureReader reader(file);
    const QSize size = (*reader).size();
    if (size.isEmpty()) {
        throw std::runtime_error("The picture is broken");
    }
    // Starting with a size_t keeps the product from overflowing an int; 4096 by 4096 gives
    // 67,108,864 bytes.
    return std::size_t{4} * size.width() * size.height();
}

Bitmap ImageDecoder::decode(std::string_view file) const {
    PictureReader reader(file);
    // A failed read gives a null image, which stays null when converted.
    const QImage image = (*reader).read().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) {
        throw std::runtime_error("The picture is broken");
    }
    return {image.width(), image.height(), {image.bits(), image.bits() + image.sizeInBytes()}};
}

}  // namespace lumenstage
