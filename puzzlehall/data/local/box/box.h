#pragma once

#include "puzzlehall/data/local/box/box_file.h"
#include "puzzlehall/data/local/box/box_index.h"
#include "puzzlehall/prelude.h"

namespace toolkit {
class Worker;
}

namespace puzzlehall {

/// One open box, as the UI thread sees it. Reads never wait. A write takes effect in memory at once
/// and its future completes when the file has it; if the file fails, the write is undone.
class Box : public SharedObject {
public:
    /// Made by `BoxStore`, which owns the worker.
    Box(std::weak_ptr<toolkit::Worker> worker, std::shared_ptr<BoxFile> file,
        BoxFile::Contents contents);

    std::optional<BoxRecord> get(const BoxKey& key) const { return index_.get(key); }

    /// Every value, in key order.
    ValueList values() const { return index_.values(); }

    Future<void> put(BoxKey key, BoxRecord record);
    Future<void> remove(BoxKey key);

    /// Puts and deletes any number of keys with one append. Deleting an absent key writes nothing.
    Future<void> write(std::vector<BoxChange> changes);

    Future<void> clear();

private:
    enum class FileOperation { Append, Clear };

    Future<void> commit(std::vector<BoxChange> changes, FileOperation operation);
    Future<void> runOnWorker(std::function<void()> job) const;

    std::weak_ptr<toolkit::Worker> worker_;
    std::shared_ptr<BoxFile> file_;
    BoxIndex index_;
    quint64 lastWrite_ = 0;
};

}  // namespace puzzlehall
