/*
 * Keeps the entries in one list in order of insertion and looks keys up by linear search through
 * `find`, which gives `end()` for a missing key. Only the bulk build in `fromEntries` uses a hash,
 * which it drops once the map is filled.
 */
#include <algorithm>

#include <QHash>

#include "toolkit/value/value.h"

namespace toolkit {

ValueMap::ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    entries_.reserve(std::ssize(entries));
    for (const auto& [key, value] : entries) {
        set(key, value);
    }
}

ValueMap ValueMap::fromEntries(QList<Entry> entries) {
    ValueMap map;
    map.entries_.reserve(entries.size());
    QHash<QString, qsizetype> places;
    for (Entry& entry : entries) {
        if (const auto place = places.constFind(entry.first); place != places.cend()) {
            // A repeated key keeps its first position: a=1, b=2, a=3 becomes a=3, b=2.
            map.entries_[*place].second = std::move(entry.second);
        } else {
            // Must precede the append, while the size is still the index the new entry will get.
            places.insert(entry.first, map.size());
            map.entries_.append(std::move(entry));
        }
    }
    return map;
}

const ValueMap::Entry* ValueMap::find(QAnyStringView key) const {
    return std::find_if(begin(), end(), [key](const Entry& entry) { return entry.first == key; });
}

const Value& ValueMap::operator[](QAnyStringView key) const {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const Value null;
    const Entry* entry = find(key);
    return entry == end() ? null : entry->second;
}

bool ValueMap::contains(QAnyStringView key) const {
    return find(key) != end();
}

void ValueMap::set(const QString& key, Value value) {
    // An index survives the detach that writing to a shared list may cause, while the pointer from
    // `find` would still point into the old storage. A missing key gives `size()`.
    if (const qsizetype place = find(key) - begin(); place < size()) {
        entries_[place].second = std::move(value);
    } else {
        entries_.emplaceBack(key, std::move(value));
    }
}

void ValueMap::remove(QAnyStringView key) {
    if (const qsizetype place = find(key) - begin(); place < size()) {
        entries_.removeAt(place);
    }
}

qsizetype ValueMap::size() const {
    return entries_.size();
}

bool ValueMap::isEmpty() const {
    return entries_.isEmpty();
}

const ValueMap::Entry* ValueMap::begin() const {
    return entries_.constData();
}

const ValueMap::Entry* ValueMap::end() const {
    return begin() + size();
}

bool ValueMap::operator==(const ValueMap& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace toolkit
