#pragma once

#include <QByteArrayView>
#include <QStringDecoder>
#include <QtEndian>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// Takes little-endian fields from the front of a run of bytes, and throws `FormatError` rather
/// than pass its end.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

    QByteArrayView rest() const { return rest_; }

    QByteArrayView take(qsizetype size) {
        require(size);
        const QByteArrayView taken = rest_.first(size);
        rest_ = rest_.sliced(size);
        return taken;
    }

    template <typename Number>
    Number read() {
        return qFromLittleEndian<Number>(take(sizeof(Number)).data());
    }

    /// A count of elements, which is believed only if that many of `elementBytes` each could
    /// follow.
    qsizetype readCount(qsizetype elementBytes) {
        const qsizetype count = read<quint32>();
        require(count * elementBytes);
        return count;
    }

    QString readText(qsizetype size) {
        // The usual conversion would drop a byte order mark that is part of the text.
        using Flag = QStringDecoder::Flag;
        return QStringDecoder(QStringDecoder::Utf8,
                              Flag::Stateless | Flag::ConvertInitialBom)(take(size));
    }

private:
    void require(qsizetype size) const {
        if (size > rest_.size()) [[unlikely]] {
            runOut();
        }
    }

    [[noreturn, gnu::noinline]] static void runOut() {
        throw FormatError("Not enough bytes available.");
    }

    QByteArrayView rest_;
};

}  // namespace puzzlehall
