#include "puzzlehall/data/local/box/box_file.h"

#include <algorithm>

#include <QDir>

#include "puzzlehall/data/local/box/frame_reader.h"
#include "puzzlehall/data/local/box/frame_writer.h"

namespace puzzlehall {

namespace {

constexpr qint64 kToleratedDeletedEntries = 60;
constexpr qint64 kToleratedDeletedPercent = 15;
constexpr qint64 kCopyBufferBytes = 64'000;

/// Cleans up after a failure, which is the one to report even if the clean-up fails as well.
template <typename CleanUp>
void attempt(CleanUp cleanUp) {
    try {
        cleanUp();
    } catch (const IoError& error) {
        qWarning("%s", error.what());
    }
}

}  // namespace

BoxFile::BoxFile(std::shared_ptr<FileSystem> files, const QString& directory, const QString& name,
                 const AdapterSet& adapters)
    : files_(std::move(files)),
      directory_(directory),
      boxPath_(QDir(directory).filePath(name + ".box")),
      compactionPath_(QDir(directory).filePath(name + ".boxc")),
      lockPath_(QDir(directory).filePath(name + ".lock")),
      adapters_(adapters) {}

BoxFile::Contents BoxFile::open() {
    try {
        files_->createDirectory(directory_);
        // The lock comes first: until we hold it, a compaction file may be another process's.
        lock_ = files_->open(lockPath_);
        lock_->lock();
        lock_->truncate(0);
        settleInterruptedCompaction();
        file_ = files_->open(boxPath_);
        return readFrames();
    } catch (...) {
        close();
        throw;
    }
}

void BoxFile::settleInterruptedCompaction() {
    if (files_->exists(boxPath_)) {
        files_->remove(compactionPath_);
    } else if (files_->exists(compactionPath_)) {
        qInfo("Restoring compacted file.");
        files_->rename(compactionPath_, boxPath_);
    }
}

BoxFile::Contents BoxFile::readFrames() {
    const QByteArray bytes = file_->read(0, file_->size());
    Contents contents;
    while (const auto frame = readFrame(QByteArrayView(bytes).sliced(writeOffset_), adapters_)) {
        recordFrame(frame->key, frame->length, frame->record.isEmpty());
        if (frame->record.isEmpty()) {
            contents.erase(frame->key);
        } else {
            contents.insert_or_assign(frame->key, EncodedRecord(bytes, frame->record));
        }
    }
    if (writeOffset_ < bytes.size()) {
        qInfo("Recovering corrupted box.");
        cutTornTail();
    }
    return contents;
}

void BoxFile::recordFrame(const BoxKey& key, qint64 length, bool isDeletion) {
    const bool madeObsolete =
        isDeletion ? liveFrames_.erase(key) > 0
                   : !liveFrames_.insert_or_assign(key, Extent{writeOffset_, length}).second;
    deletedEntries_ += madeObsolete ? 1 : 0;
    writeOffset_ += length;
}

void BoxFile::append(const std::vector<BoxChange>& changes) {
    FrameWriter writer(adapters_);
    std::vector<qint64> lengths;
    lengths.reserve(changes.size());
    for (const BoxChange& change : changes) {
        lengths.push_back(writer.add(change));
    }

    if (hasTornTail_) {
        cutTornTail();
    }
    try {
        file_->write(writeOffset_, writer.bytes());
    } catch (const IoError&) {
        hasTornTail_ = true;
        attempt([this] { cutTornTail(); });
        throw;
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        recordFrame(changes[i].key, lengths[i], !changes[i].record);
    }

    if (isCompactionDue()) {
        compact();
    }
}

void BoxFile::cutTornTail() {
    file_->truncate(writeOffset_);
    hasTornTail_ = false;
}

void BoxFile::clear() {
    file_->truncate(0);
    liveFrames_.clear();
    deletedEntries_ = 0;
    writeOffset_ = 0;
    hasTornTail_ = false;
}

void BoxFile::close() {
    file_.reset();
    lock_.reset();
}

bool BoxFile::isCompactionDue() const {
    return deletedEntries_ > kToleratedDeletedEntries &&
           deletedEntries_ * 100 > kToleratedDeletedPercent * std::ssize(liveFrames_);
}

void BoxFile::compact() {
    std::vector<Extent*> frames;
    frames.reserve(liveFrames_.size());
    for (auto& [key, extent] : liveFrames_) {
        frames.push_back(&extent);
    }
    std::ranges::sort(frames, {}, &Extent::offset);

    try {
        std::unique_ptr<File> compacted = files_->open(compactionPath_);
        compacted->truncate(0);
        copyFrames(frames, *compacted);
        compacted->flush();
        files_->rename(compactionPath_, boxPath_);
        // The handle follows the rename, so nothing is left that could fail.
        file_ = std::move(compacted);
    } catch (const IoError& error) {
        attempt([this] { files_->remove(compactionPath_); });
        throw CompactionError(error.message());
    }

    writeOffset_ = 0;
    for (Extent* frame : frames) {
        frame->offset = writeOffset_;
        writeOffset_ += frame->length;
    }
    deletedEntries_ = 0;
}

void BoxFile::copyFrames(const std::vector<Extent*>& frames, File& target) {
    QByteArray input;
    qint64 inputOffset = 0;
    QByteArray output;
    qint64 outputOffset = 0;
    for (const Extent* frame : frames) {
        if (frame->offset + frame->length > inputOffset + input.size()) {
            inputOffset = frame->offset;
            input = file_->read(inputOffset, std::max(kCopyBufferBytes, frame->length));
            if (input.size() < frame->length) {
                throw IoError("Could not compact box: Unexpected EOF.");
            }
        }
        output.append(QByteArrayView(input).sliced(frame->offset - inputOffset, frame->length));
        if (output.size() >= kCopyBufferBytes || frame == frames.back()) {
            target.write(outputOffset, output);
            outputOffset += output.size();
            output.resize(0);
        }
    }
}

}  // namespace puzzlehall
