/*
 * Keeps the future of each load under the lower-cased name, so a call that comes while a file is
 * still being read waits for the same box. Files are opened on the shared worker, and closing
 * drops that worker before it closes the files that are still in use.
 */
#include "puzzlehall/data/local/box/box_store.h"

#include "toolkit/io/worker.h"

namespace puzzlehall {

BoxStore::BoxStore(QString directory, std::shared_ptr<FileSystem> files)
    : directory_(std::move(directory)),
      files_(std::move(files)),
      worker_(std::make_shared<toolkit::Worker>()) {}

BoxStore::~BoxStore() {
    close();
}

Future<std::shared_ptr<Box>> BoxStore::open(QString name) {
    if (!worker_) {
        throw IoError("The box store is closed.");
    }
    name = name.toLower();
    if (!boxes_.contains(name)) {
        boxes_.emplace(name, load(name));
    }
    // Copied out of the map, since a load that fails erases its entry while this call still waits.
    const Future<std::shared_ptr<Box>> box = boxes_.at(name);
    co_return co_await box;
}

Future<std::shared_ptr<Box>> BoxStore::load(QString name) {
    const auto file = std::make_shared<BoxFile>(files_, directory_, name, adapters_);
    boxFiles_.push_back(file);
    const auto contents = std::make_shared<BoxFile::Contents>();
    try {
        co_await worker_->run([file, contents] { *contents = file->open(); });
    } catch (...) {
        boxes_.erase(name);
        throw;
    }
    co_return make<Box>(worker_, file, std::move(*contents));
}

void BoxStore::close() {
    worker_.reset();
    // Taking the list out leaves it empty, so the destructor finds no files to close after an
    // explicit close.
    for (const std::weak_ptr<BoxFile>& boxFile : std::exchange(boxFiles_, {})) {
        if (const std::shared_ptr<BoxFile> file = boxFile.lock()) {
            file->close();
        }
    }
}

}  // namespace puzzlehall
