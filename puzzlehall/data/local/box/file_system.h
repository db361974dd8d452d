#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

namespace puzzlehall {

/// An open file, closed when this is destroyed. Every operation throws `IoError` when it fails.
class File {
public:
    virtual ~File() = default;

    virtual qint64 size() = 0;

    /// Gives fewer than `size` bytes only when the file ends first.
    virtual QByteArray read(qint64 offset, qint64 size) = 0;

    /// After a failure, any leading part of `bytes` may be in the file.
    virtual void write(qint64 offset, QByteArrayView bytes) = 0;

    virtual void truncate(qint64 size) = 0;

    /// Returns when what was written is on the disk.
    virtual void flush() = 0;

    /// Takes an exclusive lock, held until the file is closed. Fails when another has it.
    virtual void lock() = 0;
};

/// All that the boxes ask of the disk. Every operation throws `IoError` when it fails.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates the directory and its parents, as far as they are missing.
    virtual void createDirectory(const QString& path) = 0;

    virtual bool exists(const QString& path) = 0;

    /// Opens a file for reading and writing. A missing one is created, for its owner only.
    virtual std::unique_ptr<File> open(const QString& path) = 0;

    /// Replaces `to` in one step. Files that are open stay open.
    virtual void rename(const QString& from, const QString& to) = 0;

    /// Does nothing when there is no such file.
    virtual void remove(const QString& path) = 0;
};

/// The device's own files.
std::shared_ptr<FileSystem> deviceFileSystem();

}  // namespace puzzlehall
