#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumenstage {

class Reader;
class SceneObject;

/// The objects of one copy of a template, by the names that references use.
///
/// Every spawn fills one, so it is a hash table in two flat arrays: with a node for each name, a
/// large template spent much of its time waiting for memory.
class ObjectNames {
public:
    /// Names that are not in this table are looked up in `fallback`.
    explicit ObjectNames(const ObjectNames* fallback = nullptr) : fallback_(fallback) {}

    /// `name` must outlive this table.
    void add(std::string_view name, SceneObject& object);
    /// Fails for a name that no object has, or that several have.
    SceneObject& resolve(const Reader& name) const;

private:
    static constexpr std::uint32_t kFree = ~std::uint32_t{0};

    struct Entry {
        std::string_view name;
        std::size_t hash;
        /// Null where the name is ambiguous.
        SceneObject* object;
    };

    /// The slot that holds the name, or else the free one where it belongs.
    std::size_t slotOf(std::string_view name, std::size_t hash) const;
    void grow();

    const ObjectNames* fallback_;
    std::vector<Entry> entries_;
    /// Places in `entries_`. Their number is a power of two, and at least half of them are free.
    std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(16, kFree);
};

}  // namespace lumenstage
