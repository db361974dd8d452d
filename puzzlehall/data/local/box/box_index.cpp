#include "puzzlehall/data/local/box/box_index.h"

namespace puzzlehall {

BoxRecord& BoxIndex::Slot::record() const {
    if (const auto* encoded = std::get_if<EncodedRecord>(&current)) {
        current = encoded->decode();
    }
    return std::get<BoxRecord>(current);
}

BoxIndex::BoxIndex(std::map<BoxKey, EncodedRecord> contents) {
    for (auto& [key, record] : contents) {
        slots_.emplace_hint(slots_.end(), key, Slot{std::move(record)});
    }
}

const BoxIndex::Slot* BoxIndex::findPresent(const BoxKey& key) const {
    const auto slot = slots_.find(key);
    return slot != slots_.end() && slot->second.isPresent() ? &slot->second : nullptr;
}

bool BoxIndex::contains(const BoxKey& key) const {
    return findPresent(key) != nullptr;
}

std::optional<BoxRecord> BoxIndex::get(const BoxKey& key) const {
    const Slot* slot = findPresent(key);
    return slot != nullptr ? std::optional(slot->record()) : std::nullopt;
}

ValueList BoxIndex::values() const {
    ValueList values;
    for (const auto& [key, slot] : slots_) {
        if (slot.isPresent()) {
            values.append(slot.record().value);
        }
    }
    return values;
}

std::vector<BoxChange> BoxIndex::deletionOfAll() const {
    std::vector<BoxChange> deletions;
    deletions.reserve(slots_.size());
    for (const auto& [key, slot] : slots_) {
        deletions.push_back({key, std::nullopt});
    }
    return deletions;
}

void BoxIndex::apply(quint64 write, const std::vector<BoxChange>& changes) {
    for (const auto& [key, record] : changes) {
        Slot& slot = slots_[key];
        if (!slot.onFile) {
            slot.onFile = std::move(slot.current);
        }
        slot.current = record ? Content(*record) : Content();
        slot.lastWrite = write;
    }
}

void BoxIndex::confirm(quint64 write, const std::vector<BoxChange>& changes) {
    for (const auto& [key, record] : changes) {
        const auto slot = slots_.find(key);
        if (slot == slots_.end()) {
            continue;
        }
        if (slot->second.lastWrite == write) {
            settle(slot);
        } else {
            slot->second.onFile = record ? Content(*record) : Content();
        }
    }
}

void BoxIndex::undo(quint64 write, const std::vector<BoxChange>& changes) {
    for (const BoxChange& change : changes) {
        const auto slot = slots_.find(change.key);
        if (slot != slots_.end() && slot->second.lastWrite == write && slot->second.onFile) {
            slot->second.current = std::move(*slot->second.onFile);
            settle(slot);
        }
    }
}

void BoxIndex::settle(std::map<BoxKey, Slot>::iterator slot) {
    slot->second.onFile.reset();
    if (!slot->second.isPresent()) {
        slots_.erase(slot);
    }
}

}  // namespace puzzlehall
