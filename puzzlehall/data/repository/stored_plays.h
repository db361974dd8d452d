#pragma once

#include <memory>
#include <optional>

#include <QHash>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

class BoxDatabase;

/// The state maps in the box, by puzzle id, with their marks. The player goes on saving, or signs
/// out, while requests are under way; so whoever asks the server takes a `Version` first, and
/// checks it before storing the answer. No call waits for a file.
class StoredPlays {
public:
    using Version = quint64;

    explicit StoredPlays(std::shared_ptr<BoxDatabase> database) : database_(std::move(database)) {}

    std::optional<ValueMap> load(const QString& id) const;
    QList<ValueMap> loadAll() const;
    QStringList markedIds() const;

    /// Stores a change made on the device, and marks it.
    void save(const QString& id, const ValueMap& play);

    /// Stores a play that has nothing to push, and removes its mark.
    void settle(const QString& id, const ValueMap& play);

    /// Marks a stored play and writes it out with its amendments. This does not count as a save.
    void markAgain(const QString& id);

    /// Sets one field of a stored play and writes the play out, unless it holds that value
    /// already. This does not count as a save, and leaves the mark as it is.
    void amend(const QString& id, const QString& field, const Value& value);

    void clear();

    Version version() const { return version_; }
    bool wasSavedSince(const QString& id, Version version) const;
    bool wasClearedSince(Version version) const { return clearedAt_ > version; }

private:
    std::shared_ptr<BoxDatabase> database_;
    Version version_ = 0;
    Version clearedAt_ = 0;
    QHash<QString, Version> savedAt_;
};

}  // namespace puzzlehall
