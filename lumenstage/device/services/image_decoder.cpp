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

}  // namespace

Bitmap ImageDecoder::decode(std::string_view file) const {
    QByteArray bytes = QByteArray::fromRawData(std::to_address(file.begin()), std::ssize(file));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, formatOf(file));
    reader.setAutoDetectImageFormat(false);
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > kLongestSide) {
        throw std::runtime_error("The picture is more than " + std::to_string(kLongestSide) +
                                 " pixels across");
    }
    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) {
        throw std::runtime_error("The picture is broken");
    }
    return {image.width(), image.height(), {image.bits(), image.bits() + image.sizeInBytes()}};
}

}  // namespace lumenstage
