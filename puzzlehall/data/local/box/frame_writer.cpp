/*
 * Appends frames to one growing buffer: the length, the key, the record if there is one, and the
 * checksum. The length is known only when the rest is written, so its place is reserved first and
 * filled in afterwards. Key length, type id, nesting and frame size are checked on the way, and a
 * failed check throws with part of the frame already in the buffer. The general list kind serves
 * for lists of numbers and booleans, though the reader also knows denser ones.
 */
#include "puzzlehall/data/local/box/frame_writer.h"

#include <array>
#include <bit>
#include <limits>

#include <QtEndian>

#include "puzzlehall/data/local/box/frame_format.h"
#include "toolkit/value/json.h"

namespace puzzlehall {

using namespace frame_format;

namespace {

constexpr qsizetype kFirstBufferBytes = 4096;

}  // namespace

void checkKeyLength(const BoxKey& key) {
    constexpr qsizetype kMostBytesPerCodeUnit = 3;
    const auto* text = std::get_if<QString>(&key);
    // A UTF-16 code unit becomes at most 3 bytes of UTF-8, so a key of up to 85 units always fits
    // and is not converted. One of 86 units might not, as 3 * 86 = 258, and only then are the real
    // bytes counted.
    if (text != nullptr && text->size() * kMostBytesPerCodeUnit > kMaxKeyBytes &&
        text->toUtf8().size() > kMaxKeyBytes) {
        throw FormatError(QString("A key may be at most %1 bytes long.").arg(kMaxKeyBytes));
    }
}

template <typename Number>
void FrameWriter::write(Number number) {
    std::array<char, sizeof(Number)> bytes{};
    // One-byte values, the kinds and booleans among them, have no byte order and are stored by a
    // plain cast.
    if constexpr (sizeof(Number) == 1) {
        bytes[0] = static_cast<char>(number);
    } else {
        qToLittleEndian(number, bytes.data());
    }
    writeBytes({bytes.data(), std::ssize(bytes)});
}

qsizetype FrameWriter::add(const BoxChange& change) {
    // An offset, not a pointer, because the buffer may move as it grows.
    const qsizetype start = bytes_.size();
    writeCount(0);
    writeKey(change.key);
    if (change.record) {
        writeRecord(*change.record);
    }

    // Counts the checksum, which is still to be written.
    const qsizetype length = bytes_.size() - start + kChecksumBytes;
    if (std::cmp_greater(length, std::numeric_limits<quint32>::max())) {
        throw FormatError("Cannot write, the value is too large for a frame.");
    }
    // The length must be in place before the checksum is taken, since the checksum covers it.
    qToLittleEndian(static_cast<quint32>(length), bytes_.data() + start);
    write(checksumOf(QByteArrayView(bytes_).sliced(start)));
    return length;
}

void FrameWriter::writeKey(const BoxKey& key) {
    checkKeyLength(key);
    if (const auto* number = std::get_if<quint32>(&key)) {
        write(KeyKind::Integer);
        write(*number);
    } else {
        const QByteArray utf8 = std::get<QString>(key).toUtf8();
        write(KeyKind::Text);
        write(static_cast<quint8>(utf8.size()));
        writeBytes(utf8);
    }
}

void FrameWriter::writeRecord(const BoxRecord& record) {
    if (record.typeId) {
        // The size is tested first, so that an id beyond the set is never used as an index.
        if (*record.typeId >= adapters_.size() || !adapters_[*record.typeId]) {
            throw FormatError(
                QString("Cannot write, unknown type: %1. Did you forget to register an adapter?")
                    .arg(*record.typeId));
        }
        write(static_cast<quint8>(*record.typeId + kFirstCustomKind));
    }
    // A custom record's payload starts at depth 1, as it does in the reader. With another start
    // the two would disagree on what is nested too deeply.
    writeValue(record.value, record.typeId ? 1 : 0);
}

void FrameWriter::writeValue(const Value& value, int depth) {
    if (depth > toolkit::kMaxNesting) {
        throw FormatError("Cannot write, the value is nested too deeply.");
    }
    switch (value.type()) {
        case Value::Type::Null:
            write(Kind::Null);
            break;
        case Value::Type::Bool:
            write(Kind::Bool);
            write(value.asBool());
            break;
        case Value::Type::Integer:
        case Value::Type::Real:
            // Both are stored as a double, and only the kind tells the reader to make an integer
            // of it again.
            write(value.isInteger() ? Kind::Integer : Kind::Real);
            write(value.asReal());
            break;
        case Value::Type::Text:
            write(Kind::Text);
            writeText(value.asText());
            break;
        case Value::Type::TextList: {
            const QStringList texts = value.asTextList();
            write(Kind::TextList);
            writeCount(texts.size());
            for (const QString& text : texts) {
                writeText(text);
            }
            break;
        }
        case Value::Type::List: {
            const ValueList list = value.asList();
            write(Kind::List);
            writeCount(list.size());
            for (const Value& element : list) {
                writeValue(element, depth + 1);
            }
            break;
        }
        case Value::Type::Map: {
            const ValueMap map = value.asMap();
            write(Kind::Map);
            writeCount(map.size());
            for (const auto& [key, entry] : map) {
                // The key is written as a full value with its own kind byte, because the reader
                // takes an entry as two values.
                writeValue(key, depth + 1);
                writeValue(entry, depth + 1);
            }
            break;
        }
    }
}

void FrameWriter::writeText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The count is of UTF-8 bytes, not of characters: "é" has a count of 2.
    writeCount(utf8.size());
    writeBytes(utf8);
}

void FrameWriter::writeCount(qsizetype count) {
    // A count beyond 32 bits would be cut here, but its elements take at least a byte each, so
    // `add` then refuses the frame for its length.
    write(static_cast<quint32>(count));
}

void FrameWriter::writeBytes(QByteArrayView bytes) {
    if (const qsizetype needed = bytes_.size() + bytes.size(); needed > bytes_.capacity()) {
        // Reserves about twice what is needed, rounded up to a power of two, so that many small
        // writes seldom move the buffer. Needing 5000 bytes reserves 16384, and needing 100
        // reserves the minimum of 4096.
        const auto grown = static_cast<qsizetype>(std::bit_ceil(static_cast<quint64>(2 * needed)));
        bytes_.reserve(std::max(kFirstBufferBytes, grown));
    }
    bytes_.append(bytes);
}

}  // namespace puzzlehall
