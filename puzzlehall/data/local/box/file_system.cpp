/*
 * Carries out the file operations of the boxes with POSIX calls. Each system call whose failure
 * matters goes through one helper, which repeats it after an interruption and turns other failures
 * into an `IoError` with the action, the path and the system's reason. Reads and writes name their
 * offset, so an open file has no position that one call could leave wrong for the next.
 */
#include "puzzlehall/data/local/box/file_system.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "puzzlehall/prelude.h"

namespace puzzlehall {
namespace {

/// Makes a system call, again when a signal interrupts it, and throws when it fails.
template <typename Call>
auto checked(const char* action, const QString& path, Call call) {
    while (true) {
        if (const auto result = call(); result >= 0) {
            return result;
        }
        // The code is copied at once, because the calls that build the message may change `errno`.
        if (const int code = errno; code != EINTR) {
            const QString reason = QString::fromStdString(std::generic_category().message(code));
            throw IoError(QString("Cannot %1 %2: %3").arg(action, path, reason));
        }
    }
}

class PosixFile final : public File {
public:
    explicit PosixFile(const QString& path) : path_(path) {
        const QByteArray name = QFile::encodeName(path);
        // A failed open throws out of the constructor, so the destructor never sees a descriptor
        // that was not opened.
        descriptor_ = checked("open", path_, [&] {
            return ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        });
    }

    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile() override { ::close(descriptor_); }

    qint64 size() override {
        struct stat status{};
        checked("measure", path_, [&] { return ::fstat(descriptor_, &status); });
        return status.st_size;
    }

    QByteArray read(qint64 offset, qint64 size) override {
        QByteArray bytes(size, Qt::Uninitialized);
        qint64 done = 0;
        // One call may give fewer bytes than asked for, and only a count of zero means the end of
        // the file. Asking for 10 bytes at offset 4 of a 9-byte file gets 5, then 0, and the
        // result is cut to 5.
        while (done < size) {
            const qint64 count = checked("read", path_, [&] {
                return ::pread(descriptor_, bytes.data() + done, static_cast<size_t>(size - done),
                               offset + done);
            });
            if (count == 0) {
                break;
            }
            done += count;
        }
        // Drops the tail that was never filled, which would otherwise hold uninitialized bytes.
        bytes.truncate(done);
        return bytes;
    }

    void write(qint64 offset, QByteArrayView bytes) override {
        // A write may also stop partway, so each round goes on after the bytes already taken.
        // Empty input makes no call.
        for (qint64 done = 0; done < bytes.size();) {
            done += checked("write", path_, [&] {
                return ::pwrite(descriptor_, bytes.data() + done,
                                static_cast<size_t>(bytes.size() - done), offset + done);
            });
        }
    }

    void truncate(qint64 size) override {
        // A size beyond the present end lengthens the file with zero bytes.
        checked("truncate", path_, [&] { return ::ftruncate(descriptor_, size); });
    }

    void flush() override {
        checked("flush", path_, [&] { return ::fsync(descriptor_); });
    }

    void lock() override {
        // With `LOCK_NB` a lock held elsewhere is an error at once instead of a wait. The lock
        // belongs to this opening of the file, so a second opening in the same process is refused
        // as well.
        checked("lock", path_, [&] { return ::flock(descriptor_, LOCK_EX | LOCK_NB); });
    }

private:
    QString path_;
    int descriptor_ = -1;
};

class PosixFileSystem final : public FileSystem {
public:
    void createDirectory(const QString& path) override {
        if (path.isEmpty() || !QDir().mkpath(path)) {
            throw IoError(QString("Cannot create the directory \"%1\"").arg(path));
        }
    }

    bool exists(const QString& path) override {
        const QByteArray name = QFile::encodeName(path);
        return checked("look for", path, [&] {
                   // The three outcomes are mapped to what the helper understands: 1 for found, 0
                   // for missing, and -1 for other errors, so that a path that cannot be examined
                   // throws and does not pass for a missing file.
                   if (::access(name.constData(), F_OK) == 0) {
                       return 1;
                   }
                   return errno == ENOENT ? 0 : -1;
               }) == 1;
    }

    std::unique_ptr<File> open(const QString& path) override {
        return std::make_unique<PosixFile>(path);
    }

    void rename(const QString& from, const QString& to) override {
        const QByteArray oldName = QFile::encodeName(from);
        const QByteArray newName = QFile::encodeName(to);
        checked("rename", from, [&] { return ::rename(oldName.constData(), newName.constData()); });
    }

    void remove(const QString& path) override {
        const QByteArray name = QFile::encodeName(path);
        // Asking first keeps a missing file from reaching `unlink`, which would report it as an
        // error.
        if (exists(path)) {
            checked("remove", path, [&] { return ::unlink(name.constData()); });
        }
    }
};

}  // namespace

std::shared_ptr<FileSystem> deviceFileSystem() {
    return std::make_shared<PosixFileSystem>();
}

}  // namespace puzzlehall
