#pragma once

#include <map>
#include <vector>

#include "puzzlehall/data/local/box/encoded_record.h"

namespace puzzlehall {

/// A box's contents in memory. It runs ahead of the file: a write is applied when it starts, and
/// later confirmed or undone. Writes are numbered from 1 and end in the order in which they began.
class BoxIndex {
public:
    explicit BoxIndex(std::map<BoxKey, EncodedRecord> contents);

    bool contains(const BoxKey& key) const;
    std::optional<BoxRecord> get(const BoxKey& key) const;

    /// Every value, in key order.
    ValueList values() const;

    /// The deletion of every key that the file holds or may come to hold.
    std::vector<BoxChange> deletionOfAll() const;

    void apply(quint64 write, const std::vector<BoxChange>& changes);
    void confirm(quint64 write, const std::vector<BoxChange>& changes);

    /// Puts back what the file holds, except under keys that a later write has changed again.
    void undo(quint64 write, const std::vector<BoxChange>& changes);

private:
    /// Nothing, a record not yet decoded, or a record.
    using Content = std::variant<std::monostate, EncodedRecord, BoxRecord>;

    struct Slot {
        mutable Content current;
        /// What the file holds; kept only while writes of the key are under way.
        std::optional<Content> onFile = std::nullopt;
        quint64 lastWrite = 0;

        bool isPresent() const { return !std::holds_alternative<std::monostate>(current); }
        BoxRecord& record() const;
    };

    const Slot* findPresent(const BoxKey& key) const;
    void settle(std::map<BoxKey, Slot>::iterator slot);

    std::map<BoxKey, Slot> slots_;
};

}  // namespace puzzlehall
