#pragma once

#include <zlib.h>

#include <QByteArrayView>

/// What the writer and the reader of box files share. docs/box-format.md describes the format.
namespace puzzlehall::frame_format {

inline constexpr qsizetype kLengthBytes = 4;
inline constexpr qsizetype kChecksumBytes = 4;
inline constexpr qsizetype kMaxKeyBytes = 255;

enum class KeyKind : quint8 { Integer = 0, Text = 1 };

enum class Kind : quint8 {
    Null = 0,
    Integer = 1,
    Real = 2,
    Bool = 3,
    Text = 4,
    ByteList = 5,
    IntegerList = 6,
    RealList = 7,
    BoolList = 8,
    TextList = 9,
    List = 10,
    Map = 11,
};

/// A custom record's kind is its adapter's type id plus this.
inline constexpr quint8 kFirstCustomKind = 32;

inline quint32 checksumOf(QByteArrayView bytes) {
    return static_cast<quint32>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()),
                                        static_cast<z_size_t>(bytes.size())));
}

}  // namespace puzzlehall::frame_format
