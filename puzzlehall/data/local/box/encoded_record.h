#pragma once

#include <QByteArray>

#include "puzzlehall/data/local/box/box_record.h"

namespace puzzlehall {

/// A record that `readFrame` has checked, and that is decoded only when somebody wants it. All the
/// records of a file share its contents, which are freed with the last of them.
class EncodedRecord {
public:
    /// `bytes` lie within `file`.
    EncodedRecord(QByteArray file, QByteArrayView bytes) : file_(std::move(file)), bytes_(bytes) {}

    /// Throws `TypeError` for a map with a key that is not a text.
    BoxRecord decode() const;

private:
    QByteArray file_;
    QByteArrayView bytes_;
};

}  // namespace puzzlehall
