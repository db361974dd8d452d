#pragma once

#include <QByteArrayView>

#include "puzzlehall/data/local/box/box_record.h"

namespace puzzlehall {

/// One whole frame with a valid checksum. It points into the bytes it was read from.
struct Frame {
    BoxKey key;
    /// The encoded record; empty in a deletion frame.
    QByteArrayView record;
    qsizetype length = 0;
};

/// The frame at the front of `bytes`, or none when it is cut short or its checksum is wrong.
///
/// The record is checked, without allocating, but not decoded. Throws `FormatError` when the
/// checksum is right and the contents still make no sense: that is no torn write.
std::optional<Frame> readFrame(QByteArrayView bytes, const AdapterSet& adapters);

}  // namespace puzzlehall
