#pragma once

#include <QByteArray>

#include "puzzlehall/data/local/box/box_record.h"

namespace puzzlehall {

/// Throws `FormatError` for a key that a frame cannot hold.
void checkKeyLength(const BoxKey& key);

/// Encodes frames, one after the other, into one buffer.
class FrameWriter {
public:
    explicit FrameWriter(const AdapterSet& adapters) : adapters_(adapters) {}

    /// Adds the frame of `change` and gives its length. Throws `FormatError` for what could not be
    /// read back, and the writer is then of no further use.
    qsizetype add(const BoxChange& change);

    const QByteArray& bytes() const { return bytes_; }

private:
    void writeKey(const BoxKey& key);
    void writeRecord(const BoxRecord& record);
    void writeValue(const Value& value, int depth);
    void writeText(const QString& text);
    void writeCount(qsizetype count);
    void writeBytes(QByteArrayView bytes);

    template <typename Number>
    void write(Number number);

    AdapterSet adapters_;
    QByteArray bytes_;
};

}  // namespace puzzlehall
