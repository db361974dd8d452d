#include "puzzlehall/data/local/box/box.h"

#include "puzzlehall/data/local/box/frame_writer.h"
#include "toolkit/io/worker.h"

namespace puzzlehall {

Box::Box(std::weak_ptr<toolkit::Worker> worker, std::shared_ptr<BoxFile> file,
         BoxFile::Contents contents)
    : worker_(std::move(worker)), file_(std::move(file)), index_(std::move(contents)) {}

Future<void> Box::put(BoxKey key, BoxRecord record) {
    return write({{std::move(key), std::move(record)}});
}

Future<void> Box::remove(BoxKey key) {
    return write({{std::move(key), std::nullopt}});
}

Future<void> Box::write(std::vector<BoxChange> changes) {
    std::erase_if(changes, [this](const BoxChange& change) {
        return !change.record && !index_.contains(change.key);
    });
    if (changes.empty()) {
        return toolkit::nextTurn();
    }
    return commit(std::move(changes), FileOperation::Append);
}

Future<void> Box::clear() {
    return commit(index_.deletionOfAll(), FileOperation::Clear);
}

Future<void> Box::commit(std::vector<BoxChange> changes, FileOperation operation) {
    for (const BoxChange& change : changes) {
        checkKeyLength(change.key);
    }
    const Future<void> written =
        operation == FileOperation::Append
            ? runOnWorker([file = file_, changes] { file->append(changes); })
            : runOnWorker([file = file_] { file->clear(); });
    const quint64 write = ++lastWrite_;
    index_.apply(write, changes);
    try {
        co_await written;
    } catch (const CompactionError&) {
        index_.confirm(write, changes);
        throw;
    } catch (...) {
        index_.undo(write, changes);
        throw;
    }
    index_.confirm(write, changes);
}

Future<void> Box::runOnWorker(std::function<void()> job) const {
    const std::shared_ptr<toolkit::Worker> worker = worker_.lock();
    if (!worker) {
        throw IoError("The box is closed.");
    }
    return worker->run(std::move(job));
}

}  // namespace puzzlehall
