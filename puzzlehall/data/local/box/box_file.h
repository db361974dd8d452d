#pragma once

#include <map>
#include <memory>
#include <vector>

#include "puzzlehall/data/local/box/encoded_record.h"
#include "puzzlehall/data/local/box/file_system.h"

namespace puzzlehall {

/// A compaction failed. The box file is whole, and holds the write that set the compaction off.
class CompactionError : public IoError {
    using IoError::IoError;
};

/// The files of one box. Every call waits for the disk, so all come from the store's worker thread.
/// Whatever fails, the box file keeps every append that has returned.
class BoxFile {
public:
    using Contents = std::map<BoxKey, EncodedRecord>;

    BoxFile(std::shared_ptr<FileSystem> files, const QString& directory, const QString& name,
            const AdapterSet& adapters);

    /// Takes the lock, repairs what an interrupted writer left, and gives the live records.
    Contents open();

    /// Adds one frame for each change, with a single write, and then compacts the file if it is
    /// due.
    void append(const std::vector<BoxChange>& changes);

    void clear();

    /// Closes the files, which gives up the lock.
    void close();

private:
    struct Extent {
        qint64 offset = 0;
        qint64 length = 0;
    };

    void settleInterruptedCompaction();
    Contents readFrames();
    void recordFrame(const BoxKey& key, qint64 length, bool isDeletion);
    void cutTornTail();
    bool isCompactionDue() const;
    void compact();
    void copyFrames(const std::vector<Extent*>& frames, File& target);

    std::shared_ptr<FileSystem> files_;
    QString directory_;
    QString boxPath_;
    QString compactionPath_;
    QString lockPath_;
    AdapterSet adapters_;

    std::unique_ptr<File> lock_;
    std::unique_ptr<File> file_;
    std::map<BoxKey, Extent> liveFrames_;
    qint64 deletedEntries_ = 0;
    /// The end of the last whole frame.
    qint64 writeOffset_ = 0;
    bool hasTornTail_ = false;
};

}  // namespace puzzlehall
