#pragma once

#include <bitset>
#include <optional>
#include <variant>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// Keys sort as a box lists them: integers first, then texts by their UTF-16 code units.
using BoxKey = std::variant<quint32, QString>;

/// What a box holds under a key: a plain value, or the payload of a custom record with the type id
/// of the adapter that reads it.
struct BoxRecord {
    Value value;
    std::optional<quint8> typeId = std::nullopt;

    bool operator==(const BoxRecord&) const = default;
};

/// A record to put under a key or, without one, the key's deletion.
struct BoxChange {
    BoxKey key;
    std::optional<BoxRecord> record;
};

/// The type ids that have an adapter.
using AdapterSet = std::bitset<224>;

}  // namespace puzzlehall
