// The input is a run of frame contents, each after a byte that gives its size. They get their
// lengths and checksums here, since a wrong one hides all behind it. From a size of 0, or one that
// is too large, the rest goes into the file as it is.

#include "puzzlehall/data/local/box/box_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "puzzlehall/data/local/box/frame_format.h"
#include "puzzlehall/data/local/user_adapter.h"
#include "tests/fuzz/support/require.h"

namespace {

using namespace puzzlehall;
using namespace frame_format;

QByteArray bytesOf(quint32 number) {
    const quint32 stored = qToLittleEndian(number);
    return {reinterpret_cast<const char*>(&stored), sizeof stored};
}

QByteArray fileFrom(QByteArrayView input) {
    QByteArray file;
    while (!input.isEmpty()) {
        const auto size = static_cast<quint8>(input.front());
        input = input.sliced(1);
        if (size == 0 || size > input.size()) {
            break;
        }
        const QByteArray frame =
            bytesOf(kLengthBytes + size + kChecksumBytes).append(input.first(size));
        file += frame + bytesOf(checksumOf(frame));
        input = input.sliced(size);
    }
    return file.append(input);
}

/// The records as changes that put them again. Checked bytes may fail only for their types.
std::vector<BoxChange> decodeAll(const BoxFile::Contents& contents) {
    std::vector<BoxChange> changes;
    for (const auto& [key, encoded] : contents) {
        try {
            changes.push_back({quint32(changes.size()), encoded.decode()});
        } catch (const TypeError&) {
            continue;
        }
    }
    return changes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const QTemporaryDir directory;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QFile file(directory.filePath("a.box"));
    fuzz::require(file.open(QIODevice::WriteOnly), "the box file can be made");
    file.write(fileFrom({data, qsizetype(size)}));
    file.close();

    const AdapterSet adapters = AdapterSet().set(UserAdapter::kTypeId);
    BoxFile box(deviceFileSystem(), directory.path(), "a", adapters);
    BoxFile::Contents before;
    try {
        before = box.open();
    } catch (const FormatError&) {
        return 0;
    }
    const std::vector<BoxChange> changes = decodeAll(before);
    box.append(changes);
    box.close();

    const auto after = BoxFile(deviceFileSystem(), directory.path(), "a", adapters).open();
    for (const auto& [key, record] : before) {
        fuzz::require(after.contains(key), "what was read once is read again");
    }
    for (const BoxChange& change : changes) {
        fuzz::require(after.at(change.key).decode().typeId == change.record->typeId,
                      "what is written after a recovery is kept");
    }
    return 0;
}
