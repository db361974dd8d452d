#pragma once

#include <map>
#include <vector>

#include "puzzlehall/data/local/box/box.h"

namespace puzzlehall {

/// The boxes of one directory. They share one worker thread, so their files change in the order of
/// the calls: a play's mark is on disk before the play.
class BoxStore : public SharedObject {
public:
    explicit BoxStore(QString directory, std::shared_ptr<FileSystem> files = deviceFileSystem());
    ~BoxStore() override;

    /// Lets the boxes that are opened from now on hold custom records of this type id.
    void registerAdapter(quint8 typeId) { adapters_.set(typeId); }

    /// Gives the same box for the same name, whatever its letter case. An open that failed may be
    /// tried again.
    Future<std::shared_ptr<Box>> open(QString name);

    /// Waits for the writes that were started, then closes the files and gives up their locks. The
    /// futures of those writes are abandoned, and later writes fail.
    void close();

private:
    Future<std::shared_ptr<Box>> load(QString name);

    QString directory_;
    std::shared_ptr<FileSystem> files_;
    AdapterSet adapters_;
    std::map<QString, Future<std::shared_ptr<Box>>> boxes_;
    std::vector<std::weak_ptr<BoxFile>> boxFiles_;
    std::shared_ptr<toolkit::Worker> worker_;
};

}  // namespace puzzlehall
