/*
 * Turns JSON text into a tree of nodes and answers path lookups in it. Parsing checks the nesting
 * first, then streams the text through a handler that appends each value to the innermost open
 * container. Lookups walk from a node one segment at a time. They keep apart a path that leads
 * nowhere, which gives empty text, and one that is malformed, which gives none.
 */
#include "lumenstage/components/feeds/feed_node.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/json_text.h"

namespace lumenstage {
namespace {

using Kind = FeedNode::Kind;

/// A value takes far more room than its text, so the limit on downloads alone is not enough.
constexpr int kMaxValues = 500'000;

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    // Needs a parse that ended without an error: the whole document is then the first member of
    // `top_`.
    FeedNode takeRoot() { return std::move(top_.members.front()); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return add(std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return add(std::to_string(value)); }
    bool number_float(double value, const std::string& /*written*/) override {
        // Fixed notation never writes an exponent, so 1e-5 becomes 0.00001. The longest results,
        // over 300 characters for the largest and smallest doubles, still fit.
        std::array<char, 400> digits{};
        const auto end =
            std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
        return add({digits.begin(), end.ptr});
    }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return add({}); }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t /*size*/) override { return enter(Kind::Record); }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t /*size*/) override { return enter(Kind::List); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        throw std::runtime_error("The feed is not JSON, at byte " + std::to_string(position));
    }

private:
    bool add(std::string text, Kind kind = Kind::Plain) {
        // Lists and records count as well as plain values.
        if (++count_ > kMaxValues) {
            throw std::runtime_error("The feed holds too many values");
        }
        // Taking the key also clears it, so that list elements stay nameless: in {"a":[1]} the
        // list gets "a" and the 1 gets an empty key.
        open_.back()->members.push_back({kind, std::exchange(key_, {}), std::move(text), {}});
        return true;
    }

    bool enter(Kind kind) {
        add({}, kind);
        // The pointer stays good while it is on the stack: values are added only to the innermost
        // open node, so the vector holding this one cannot grow before `leave` drops the pointer.
        open_.push_back(&open_.back()->members.back());
        return true;
    }

    bool leave() {
        open_.pop_back();
        return true;
    }

    FeedNode top_;
    std::vector<FeedNode*> open_{&top_};
    std::string key_;
    int count_ = 0;
};

/// Takes the front of `text` up to the first of the separators, and that separator.
std::string_view takePiece(std::string_view& text, std::string_view separators) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // Without a separator the piece is the whole text, and there is no extra character to remove.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

/// Moves `node`, which is null once the path has left the data, along one segment. False when the
/// path cannot go on.
bool follow(const FeedNode*& node, std::string_view segment) {
    if (node && node->kind == Kind::Plain) {
        return false;
    }
    const bool indexed = segment.find('[') != segment.npos;
    // For "items[2]" this takes "items" and leaves "2]", from which the next call takes "2".
    const std::string_view key = indexed ? takePiece(segment, "[]") : segment;
    node = node ? node->find(key) : nullptr;
    if (!indexed) {
        return true;
    }

    const std::string_view digits = takePiece(segment, "[]");
    // A number too large to be read leaves this as it is, outside every list.
    std::ptrdiff_t index = -1;
    const char* end = std::from_chars(digits.begin(), digits.end(), index).ptr;
    // Reading stops at the first character that is not part of a number, so "2x" is malformed. The
    // form is checked even when the node is already null.
    if (digits.empty() || end != digits.end() || (node && node->kind != Kind::List)) {
        return false;
    }
    node =
        node && index >= 0 && index < std::ssize(node->members) ? &node->members[index] : nullptr;
    return true;
}

}  // namespace

FeedNode FeedNode::parse(std::string_view json) {
    // Checked before any node is built, because nodes own their members and destroying a tree
    // recurses once for each level.
    if (isNestedTooDeeply(json)) {
        throw std::runtime_error("The feed is nested too deeply");
    }
    TreeBuilder builder;
    nlohmann::json::sax_parse(json, &builder);
    return builder.takeRoot();
}

const FeedNode* FeedNode::find(std::string_view name) const {
    // Elements of a list have empty keys, so without the test of the kind an empty name would find
    // one of them.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &FeedNode::key);
    return kind == Kind::Record && found != members.rend() ? &*found : nullptr;
}

std::optional<std::string> FeedNode::textAt(std::string_view path) const {
    const FeedNode* node = this;
    // Counting first keeps empty segments: "a/" has two, and the second looks for a member with an
    // empty name.
    for (auto segments = std::ranges::count(path, '/') + 1; segments > 0; --segments) {
        if (!follow(node, takePiece(path, "/"))) {
            return std::nullopt;
        }
    }
    return node ? node->text : std::string();
}

}  // namespace lumenstage
