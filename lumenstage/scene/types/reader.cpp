/*
 * Turns the JSON values of a bundle into checked C++ values and follows the references in them.
 * Conversions test the kind and range first, and a mismatch ends in fail(), which looks up the
 * value's place in the document and throws. Readers made through at() keep the bundle, names and
 * owner, so nested values resolve object names as their parent does; asAsset() drops names and
 * owner before loading.
 */
#include "lumenstage/scene/types/reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/bundles/object_names.h"
#include "lumenstage/scene/types/type_info.h"

namespace lumenstage {
namespace {

using Json = nlohmann::json;

/// The path from `node` down to `wanted`. Searching for it once something has failed spares every
/// reader the cost of keeping its own.
std::optional<std::string> pathTo(const Json& wanted, const Json& node) {
    // Compares addresses, not contents, since equal values may occur in many places. A reader must
    // therefore view the document itself: for a copy no path is found, and the message names only
    // bundle.json.
    if (&node == &wanted) {
        return "";
    }
    if (!node.is_structured()) {
        return std::nullopt;
    }
    for (const auto& [key, child] : node.items()) {
        const auto rest = pathTo(wanted, child);
        if (!rest) {
            continue;
        }
        if (node.is_object()) {
            return "/" + key + *rest;
        }
        // A list element is labelled with its name, or failing that its type, because an index
        // alone is hard to find by eye: the "x" of a first object called Door gives
        // "/objects/0(Door)/x".
        for (const char* label : {"name", "type"}) {
            if (const auto found = child.find(label); found != child.end() && found->is_string()) {
                return "/" + key + "(" + found->get<std::string>() + ")" + *rest;
            }
        }
        return "/" + key + *rest;
    }
    return std::nullopt;
}

}  // namespace

void Reader::fail(std::string_view problem) const {
    throw BundleError("bundle.json" + pathTo(*value_, bundle_->document()).value_or("") + ": " +
                      std::string(problem));
}

void Reader::expect(bool holds, std::string_view what) const {
    if (!holds) {
        fail("expected " + std::string(what));
    }
}

bool Reader::isNull() const {
    return value_->is_null();
}
bool Reader::isBool() const {
    return value_->is_boolean();
}
bool Reader::isInt() const {
    return value_->is_number_integer();
}
bool Reader::isNumber() const {
    return value_->is_number();
}
bool Reader::isText() const {
    return value_->is_string();
}
bool Reader::isList() const {
    return value_->is_array();
}
bool Reader::isRecord() const {
    return value_->is_object();
}

bool Reader::asBool() const {
    expect(isBool(), "true or false");
    return value_->get<bool>();
}

int Reader::asInt() const {
    expect(isInt(), "a whole number");
    // A double holds every 32-bit integer exactly, so the range can be tested before narrowing:
    // 2147483647 passes and 3000000000 fails instead of wrapping. A number written as 5.0 was
    // already refused by isInt().
    const auto number = value_->get<double>();
    expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(),
           "a whole number of 32 bits");
    return static_cast<int>(number);
}

float Reader::asFloat() const {
    expect(isNumber(), "a number");
    const auto number = value_->get<double>();
    // Without this test 1e39, which a double holds, would not fit the float. Whole numbers are
    // accepted here too.
    expect(std::abs(number) <= std::numeric_limits<float>::max(), "a number of 32 bits");
    return static_cast<float>(number);
}

const std::string& Reader::asText() const {
    expect(isText(), "a text");
    return value_->get_ref<const std::string&>();
}

void Reader::asFloats(std::span<float> numbers) const {
    // The kind is tested as well as the size, because size() is 1 for a bare number, which would
    // match a span of one.
    if (!isList() || value_->size() != numbers.size()) {
        fail("expected a list of " + std::to_string(numbers.size()) + " numbers");
    }
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        numbers[index] = at((*value_)[index]).asFloat();
    }
}

// The result is an index, so the order of `names` is part of its meaning: with "linear", "step"
// the text "step" gives 1. The match is exact, including case.
int Reader::asOneOf(std::span<const char* const> names) const {
    const auto found = std::find(names.begin(), names.end(), asText());
    if (found == names.end()) {
        std::string problem = "expected one of";
        for (const char* name : names) {
            problem += std::string(" \"") + name + '"';
        }
        fail(problem);
    }
    return static_cast<int>(found - names.begin());
}

std::vector<Reader> Reader::elements() const {
    expect(isList(), "a list");
    std::vector<Reader> elements;
    elements.reserve(value_->size());
    for (const Json& element : *value_) {
        elements.push_back(at(element));
    }
    return elements;
}

std::vector<std::pair<std::string_view, Reader>> Reader::members() const {
    expect(isRecord(), "a record");
    std::vector<std::pair<std::string_view, Reader>> members;
    members.reserve(value_->size());
    // Walks the stored object itself, so the key views and readers point into the document and
    // stay valid only as long as it does.
    for (const auto& [key, member] : value_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, at(member));
    }
    return members;
}

std::optional<Reader> Reader::find(std::string_view key) const {
    expect(isRecord(), "a record");
    // A member whose value is null counts as present; only an absent key gives nullopt.
    const auto found = value_->find(key);
    return found == value_->end() ? std::nullopt : std::optional(at(*found));
}

Reader Reader::operator[](std::string_view key) const {
    const std::optional<Reader> member = find(key);
    if (!member) {
        fail("\"" + std::string(key) + "\" is missing");
    }
    return *member;
}

void Reader::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            // Fails on the member rather than on the record, so that the path in the message ends
            // at the unknown key.
            member.fail("there is no such field");
        }
    }
}

std::size_t Reader::footprint() const {
    constexpr std::size_t kPerValue = 32;
    // For example, {"a": "xy"} counts 32 for the record, 32 + 2 for the text and 1 for the key, 67
    // in all. Keys are added for records only, since asking a list's iterator for a key throws.
    std::size_t bytes = kPerValue + (isText() ? asText().size() : 0);
    if (value_->is_structured()) {
        for (auto inner = value_->begin(); inner != value_->end(); ++inner) {
            bytes += at(*inner).footprint() + (isRecord() ? inner.key().size() : 0);
        }
    }
    return bytes;
}

SceneObject& Reader::asObject() const {
    // Fetched even when the text is not ".", because owner() fails inside a shared asset, where
    // names_ is null as well.
    SceneObject& self = owner();
    return asText() == "." ? self : names_->resolve(*this);
}

Component& Reader::asComponent(bool (*fits)(const Component&), const std::type_info& wanted) const {
    // A plain text means index 0. A record must hold both "object" and "index", since operator[]
    // fails on a missing member.
    const SceneObject& object = isRecord() ? (*this)["object"].asObject() : asObject();
    if (Component* found = object.nthComponent(isRecord() ? (*this)["index"].asInt() : 0, fits)) {
        return *found;
    }
    fail("\"" + object.name() + "\" has no such " + classNameOf(wanted));
}

// Falls back to this value when the section is absent, is not a record or lacks the entry, so a
// misspelt name is reported where it was written, once the caller finds a text instead of a
// definition. Only one step is followed: an entry that is itself a text is returned as it is.
Reader Reader::definitionIn(std::string_view section) const {
    const std::optional<Reader> entries =
        isText() ? at(bundle_->document()).find(section) : std::nullopt;
    return entries && entries->isRecord() ? entries->find(asText()).value_or(*this) : *this;
}

std::shared_ptr<Asset> Reader::asAsset(std::string_view section,
                                       std::shared_ptr<Asset> (*load)(const Reader&)) const {
    // A named asset is keyed by its section and name, one defined in place by the address of its
    // JSON value. Two identical definitions in place therefore have different keys.
    const Bundle::AssetKey key{section, isText() ? asText() : "", isText() ? nullptr : value_};
    // The loader's reader has no names or owner, so the shared result cannot depend on which
    // object asked for it first.
    return bundle_->asset(key, *this,
                          [&] { return load(Reader(*value_, *bundle_).definitionIn(section)); });
}

const std::shared_ptr<const std::string>& Reader::asFile() const {
    const auto found = bundle_->files().find(asText());
    if (found == bundle_->files().end()) {
        fail("the bundle holds nothing named \"" + asText() + "\"");
    }
    return found->second;
}

SceneObject& Reader::owner() const {
    if (!owner_) {
        fail("a shared asset cannot refer to an object");
    }
    return *owner_;
}

Scene& Reader::scene() const {
    return bundle_->scene();
}

}  // namespace lumenstage
