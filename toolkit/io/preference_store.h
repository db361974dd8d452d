#pragma once

#include "toolkit/async/future.h"
#include "toolkit/io/worker.h"
#include "toolkit/value/value.h"

namespace toolkit {

/// Booleans, integers and texts by key, kept in a JSON file that the host also writes.
///
/// Keys are named without the prefix "kelvo." that they have in the file. Each write locks
/// "FILE.lock", reads the file, changes its one key and replaces the file, so the host's keys
/// survive. A file that is missing or malformed reads as empty.
class PreferenceStore : public SharedObject {
public:
    explicit PreferenceStore(QString path) : path_(std::move(path)) {}

    /// Completes when the in-memory copy is there. Await it before reading.
    Future<void> load();

    /// Replaces the in-memory copy with the file's present contents.
    Future<void> reload();

    /// The value in the in-memory copy, or null.
    Value get(const QString& key) const;

    /// Changes the in-memory copy at once. The future completes when the file has been written.
    Future<void> set(const QString& key, const Value& value);
    Future<void> remove(const QString& key) { return set(key, nullptr); }

    /// Blocks until the writes that have been started are in the file.
    void flush() { worker_.finish(); }

private:
    QString path_;
    ValueMap values_;
    std::optional<Future<void>> firstLoad_;
    /// For each reload under way, the writes that were started after its read.
    std::vector<std::weak_ptr<ValueMap>> laterWrites_;
    Worker worker_;
};

}  // namespace toolkit
