/*
 * Maps names to objects by open addressing: slots_ holds indices into entries_, and slotOf() finds
 * the slot for both adding and lookup. Entries are not removed; a repeated name turns its entry
 * ambiguous instead.
 */
#include "lumenstage/scene/bundles/object_names.h"

#include "lumenstage/scene/types/reader.h"

namespace lumenstage {
namespace {

constexpr std::hash<std::string_view> kHash;

}  // namespace

void ObjectNames::add(std::string_view name, SceneObject& object) {
    const std::size_t hash = kHash(name);
    std::uint32_t& place = slots_[slotOf(name, hash)];
    if (place != kFree) {
        // The entry stays, with a null object, so resolve() reports the name as ambiguous and does
        // not turn to the fallback.
        entries_[place].object = nullptr;
        return;
    }
    place = entries_.size();
    entries_.push_back({name, hash, &object});
    // Comes after the slot is written, since grow() replaces the slots that `place` refers into.
    // The ninth entry makes 18 > 16, so the table goes to 64 slots.
    if (entries_.size() * 2 > slots_.size()) {
        grow();
    }
}

SceneObject& ObjectNames::resolve(const Reader& name) const {
    const std::string& text = name.asText();
    const std::uint32_t place = slots_[slotOf(text, kHash(text))];
    if (place == kFree && fallback_) {
        return fallback_->resolve(name);
    }
    if (place == kFree) {
        name.fail("there is no object \"" + text + "\" in this template");
    }
    if (!entries_[place].object) {
        name.fail("several objects are named \"" + text + "\"; give this one an \"id\"");
    }
    return *entries_[place].object;
}

std::size_t ObjectNames::slotOf(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    // Ends because free slots always remain. The mask wraps the search from the last slot to the
    // first.
    for (; slots_[slot] != kFree; slot = (slot + 1) & mask) {
        if (const Entry& entry = entries_[slots_[slot]]; entry.hash == hash && entry.name == name) {
            break;
        }
    }
    return slot;
}

void ObjectNames::grow() {
    slots_.assign(slots_.size() * 4, kFree);
    for (std::uint32_t place = 0; place < entries_.size(); ++place) {
        slots_[slotOf(entries_[place].name, entries_[place].hash)] = place;
    }
}

}  // namespace lumenstage
