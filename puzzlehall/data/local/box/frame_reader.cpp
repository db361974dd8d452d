/*
 * Finds the frame at the front of a run of bytes in two stages. The length and the checksum come
 * first, and a mismatch there gives no frame. Then the key is read and the record is walked kind
 * by kind, without building its values, and contents that make no sense throw. The walk must
 * accept what the decoder and the writer expect, so a new kind has to be added in all three.
 */
#include "puzzlehall/data/local/box/frame_reader.h"

#include "puzzlehall/data/local/box/byte_reader.h"
#include "puzzlehall/data/local/box/frame_format.h"
#include "toolkit/value/json.h"

namespace puzzlehall {

using namespace frame_format;

namespace {

// An integer key takes 5 bytes with its kind. A text key has a one-byte length after the kind,
// which is why it ends at 255 bytes.
BoxKey readKey(ByteReader& reader) {
    switch (static_cast<KeyKind>(reader.read<quint8>())) {
        case KeyKind::Integer:
            return reader.read<quint32>();
        case KeyKind::Text:
            return reader.readText(reader.read<quint8>());
    }
    throw FormatError("Unsupported key type. Frame might be corrupted.");
}

void requireAdapter(quint8 kind, const AdapterSet& adapters) {
    // Kinds 12 to 31 are neither built in nor custom, and the first test also keeps the
    // subtraction from going below zero. Kind 35 asks for adapter 3.
    if (kind < kFirstCustomKind || !adapters[kind - kFirstCustomKind]) {
        throw FormatError(
            QString("Cannot read, unknown typeId: %1. Did you forget to register an adapter?")
                .arg(kind));
    }
}

void skipElements(ByteReader& reader, qsizetype elementBytes) {
    reader.take(reader.read<quint32>() * elementBytes);
}

/// Checks `count` values at one depth, and gives a reader of what follows them.
ByteReader skipValues(ByteReader reader, qsizetype count, int depth, const AdapterSet& adapters) {
    // An empty list or map at the limit passes, because the depth counts only where a value
    // stands. The writer counts the same way.
    if (count > 0 && depth > toolkit::kMaxNesting) {
        throw FormatError("Cannot read, the value is nested too deeply.");
    }
    for (; count > 0; --count) {
        const auto kind = reader.read<quint8>();
        switch (static_cast<Kind>(kind)) {
            case Kind::Null:
                break;
            case Kind::Bool:
                reader.take(1);
                break;
            case Kind::Integer:
            case Kind::Real:
                reader.take(sizeof(double));
                break;
            case Kind::Text:
            case Kind::ByteList:
            case Kind::BoolList:
                skipElements(reader, 1);
                break;
            case Kind::IntegerList:
            case Kind::RealList:
                skipElements(reader, sizeof(double));
                break;
            case Kind::TextList:
                // Each text has at least its 4-byte length, so a count of 100 needs 400 more bytes
                // to be believed.
                for (qsizetype texts = reader.readCount(kLengthBytes); texts > 0; --texts) {
                    skipElements(reader, 1);
                }
                break;
            case Kind::List: {
                const qsizetype elements = reader.readCount(1);
                reader = skipValues(reader, elements, depth + 1, adapters);
                break;
            }
            case Kind::Map: {
                const qsizetype entries = reader.readCount(2);
                // Keys are walked as ordinary values, so 3 entries are 6 values. A key that is not
                // a text gets through here and is refused only on decoding.
                reader = skipValues(reader, 2 * entries, depth + 1, adapters);
                break;
            }
            default:
                requireAdapter(kind, adapters);
                // The payload of a custom record lies one level deeper, which bounds a chain of
                // custom kinds as well.
                reader = skipValues(reader, 1, depth + 1, adapters);
        }
    }
    return reader;
}

}  // namespace

std::optional<Frame> readFrame(QByteArrayView bytes, const AdapterSet& adapters) {
    if (bytes.size() < kLengthBytes) {
        return std::nullopt;
    }
    const qsizetype length = qFromLittleEndian<quint32>(bytes.data());
    // The lower bound keeps the sizes below from going negative. The upper one catches a frame
    // whose end was not written.
    if (length < kLengthBytes + kChecksumBytes || length > bytes.size()) {
        return std::nullopt;
    }
    // The checksum covers the length field too. A deletion frame with an integer key has 4 + 5 + 4
    // = 13 bytes, of which the first 9 are checked against the last 4.
    const QByteArrayView checked = bytes.first(length - kChecksumBytes);
    if (checksumOf(checked) != qFromLittleEndian<quint32>(checked.end())) {
        return std::nullopt;
    }

    ByteReader reader(checked.sliced(kLengthBytes));
    BoxKey key = readKey(reader);
    if (!reader.rest().isEmpty()) {
        // The walk moves its own copy of the reader, so this one still stands at the start of the
        // record that the frame hands out.
        skipValues(reader, 1, 0, adapters);
    }
    return Frame{std::move(key), reader.rest(), length};
}

}  // namespace puzzlehall
