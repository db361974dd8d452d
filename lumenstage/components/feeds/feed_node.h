#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumenstage {

/// A value of a parsed feed. The default is the empty document, in which no path leads anywhere.
///
/// Members keep the order of the feed, and reading takes time in proportion to the feed's length
/// however many of them one object has.
struct FeedNode {
    enum class Kind { Plain, List, Record };

    /// Throws std::runtime_error for text that is not JSON, or is too deep or has too many values.
    static FeedNode parse(std::string_view json);

    /// The last member of that name; null when there is none.
    const FeedNode* find(std::string_view name) const;
    /// The text at a path such as "items[2]/name". It is empty where a key or an index is missing,
    /// and there is none for a path that is malformed or goes on past a plain value.
    std::optional<std::string> textAt(std::string_view path) const;

    Kind kind = Kind::Plain;
    /// Its name in the record that holds it.
    std::string key;
    /// A string's characters, a number with a decimal point, "true" or "false". Empty for null, a
    /// list or a record.
    std::string text;
    std::vector<FeedNode> members;
};

}  // namespace lumenstage
