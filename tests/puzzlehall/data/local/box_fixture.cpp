/*
 * Supplies the box tests with a file system that can fail on demand, with frames built
 * independently, and with a fixture that opens and closes one box. Each hooked operation calls the
 * hook first and then the device's own file, so a hook that throws stops the operation. Opened
 * files carry a copy of the hook, which thus sees file system and file operations as one series.
 */
#include "tests/puzzlehall/data/local/box_fixture.h"

#include <QtEndian>

namespace puzzlehall {
namespace {

class HookedFile final : public File {
public:
    HookedFile(std::unique_ptr<File> file, FileHook hook)
        : file_(std::move(file)), hook_(std::move(hook)) {}

    qint64 size() override { return after("size").size(); }
    QByteArray read(qint64 offset, qint64 size) override {
        return after("read").read(offset, size);
    }
    void truncate(qint64 size) override { after("truncate").truncate(size); }
    void flush() override { after("flush").flush(); }
    void lock() override { after("lock").lock(); }

    // The first half is written before the hook is called, so a throwing hook leaves a torn write.
    // Of 9 bytes, 4 are then in the file and the other 5 are not.
    void write(qint64 offset, QByteArrayView bytes) override {
        const qsizetype half = bytes.size() / 2;
        file_->write(offset, bytes.first(half));
        after("write").write(offset + half, bytes.sliced(half));
    }

private:
    File& after(const QString& operation) {
        hook_(operation);
        return *file_;
    }

    std::unique_ptr<File> file_;
    FileHook hook_;
};

class HookedFileSystem final : public FileSystem {
public:
    explicit HookedFileSystem(FileHook hook) : hook_(std::move(hook)) {}

    void createDirectory(const QString& path) override {
        after("createDirectory").createDirectory(path);
    }
    bool exists(const QString& path) override { return after("exists").exists(path); }
    void rename(const QString& from, const QString& to) override {
        after("rename").rename(from, to);
    }
    void remove(const QString& path) override { after("remove").remove(path); }

    std::unique_ptr<File> open(const QString& path) override {
        return std::make_unique<HookedFile>(after("open").open(path), hook_);
    }

private:
    FileSystem& after(const QString& operation) {
        hook_(operation);
        return *files_;
    }

    std::shared_ptr<FileSystem> files_ = deviceFileSystem();
    FileHook hook_;
};

QByteArray littleEndian(quint32 number) {
    QByteArray bytes(4, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

// CRC-32 worked out bit by bit, with no table, so that an error in the tested checksum is not
// repeated here.
quint32 bitwiseCrc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
        }
    }
    return ~crc;
}

}  // namespace

std::shared_ptr<FileSystem> hookedFileSystem(FileHook hook) {
    return std::make_shared<HookedFileSystem>(std::move(hook));
}

// The length counts itself and the checksum, 4 bytes each: contents of 5 bytes give a length of
// 13. The checksum covers the length and the contents.
QByteArray frameOf(const QByteArray& contents) {
    const QByteArray checked = littleEndian(static_cast<quint32>(contents.size() + 8)) + contents;
    return checked + littleEndian(bitwiseCrc32(checked));
}

// Closes while the temporary folder is still there, since members are destroyed only after this
// body.
BoxFixture::~BoxFixture() {
    close();
}

void BoxFixture::open(std::shared_ptr<FileSystem> files) {
    close();
    store = make<BoxStore>(directory.path(), std::move(files));
    store->registerAdapter(0);
    box = await(store->open("plays"));
}

// May be called again, or with nothing open. After a failed open there is a store but no box, and
// the store still has to be closed.
void BoxFixture::close() {
    if (store) {
        store->close();
    }
    box.reset();
    store.reset();
    test_support::settle();
}

QByteArray BoxFixture::read(const QString& name) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void BoxFixture::write(const QByteArray& bytes, const QString& name) const {
    // Opening for writing alone empties an existing file, so the bytes replace the old contents.
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace puzzlehall
