/*
 * Turns the bytes of a checked record back into a value. A kind byte picks the reader for what
 * follows, and lists, maps and custom records call the same reader again for their contents.
 * Nothing here limits the depth of that recursion: it relies on the nesting check made when the
 * frame was read.
 */
#include "puzzlehall/data/local/box/encoded_record.h"

#include <cmath>
#include <limits>

#include "puzzlehall/data/local/box/byte_reader.h"
#include "puzzlehall/data/local/box/frame_format.h"

namespace puzzlehall {

using namespace frame_format;

namespace {

/// The integer part of a stored double, held to the range of an integer.
Value readInteger(ByteReader& reader) {
    using Limits = std::numeric_limits<qint64>;
    const auto number = reader.read<double>();
    // The largest qint64 rounds up to 2^63 as a double, so the strict comparison admits just what
    // the cast can hold: 2.9 gives 2. Infinities and NaN fail it too, and go to the end of the
    // range that their sign bit names.
    if (std::abs(number) < static_cast<double>(Limits::max())) {
        return static_cast<qint64>(number);
    }
    return std::signbit(number) ? Limits::min() : Limits::max();
}

Value readReal(ByteReader& reader) {
    return reader.read<double>();
}

Value readByte(ByteReader& reader) {
    return reader.read<quint8>();
}

Value readBool(ByteReader& reader) {
    return reader.read<quint8>() != 0;
}

QString readText(ByteReader& reader) {
    return reader.readText(reader.read<quint32>());
}

template <typename Element>
QList<Element> readList(ByteReader& reader, Element (*readElement)(ByteReader&)) {
    // An element takes at least one byte, so a count larger than the rest of the record throws
    // before memory is reserved for it.
    const qsizetype count = reader.readCount(1);
    QList<Element> list;
    list.reserve(count);
    while (list.size() < count) {
        list.append(readElement(reader));
    }
    return list;
}

Value readValue(ByteReader& reader);

ValueMap::Entry readEntry(ByteReader& reader) {
    // The key comes first in the bytes, so it must be read before the value.
    QString key = readValue(reader).asText();
    return {std::move(key), readValue(reader)};
}

Value readValue(ByteReader& reader) {
    switch (static_cast<Kind>(reader.read<quint8>())) {
        case Kind::Null:
            return nullptr;
        case Kind::Integer:
            return readInteger(reader);
        case Kind::Real:
            return readReal(reader);
        case Kind::Bool:
            return readBool(reader);
        case Kind::Text:
            return readText(reader);
        case Kind::ByteList:
            return readList(reader, readByte);
        case Kind::IntegerList:
            return readList(reader, readInteger);
        case Kind::RealList:
            return readList(reader, readReal);
        case Kind::BoolList:
            return readList(reader, readBool);
        case Kind::TextList:
            return readList(reader, readText);
        case Kind::List:
            return readList(reader, readValue);
        case Kind::Map:
            return ValueMap::fromEntries(readList(reader, readEntry));
    }
    // Any other kind that passed the check is a custom record, which reads as its payload.
    return readValue(reader);
}

}  // namespace

BoxRecord EncodedRecord::decode() const {
    ByteReader reader(bytes_);
    BoxRecord record{readValue(reader)};
    // Only the outermost kind gives a type id: a first byte of 35 gives 35 - 32 = 3. Reading the
    // value first has already thrown if there were no bytes, so there is a front to look at.
    if (const auto kind = static_cast<quint8>(bytes_.front()); kind >= kFirstCustomKind) {
        record.typeId = static_cast<quint8>(kind - kFirstCustomKind);
    }
    return record;
}

}  // namespace puzzlehall
