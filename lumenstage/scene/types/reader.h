#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "lumenstage/scene/assets/asset.h"

namespace lumenstage {

class Bundle;
class Component;
class ObjectNames;
class Scene;
class SceneObject;

/// One value of a bundle's `bundle.json`, with what is needed to follow the references in it. It is
/// a cheap view, valid while the object that it describes is being built. Every function throws a
/// BundleError that names the place when the value is not what is asked for.
class Reader {
public:
    /// `names` and `owner` are null inside an asset, which is shared and refers to no objects.
    Reader(const nlohmann::json& value, Bundle& bundle, const ObjectNames* names = nullptr,
           SceneObject* owner = nullptr)
        : value_(&value), bundle_(&bundle), names_(names), owner_(owner) {}

    [[noreturn]] void fail(std::string_view problem) const;

    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;

    bool asBool() const;
    int asInt() const;
    /// Always finite.
    float asFloat() const;
    const std::string& asText() const;
    /// Fills `numbers` from a list of exactly that length.
    void asFloats(std::span<float> numbers) const;
    /// The place of the text among `names`.
    int asOneOf(std::span<const char* const> names) const;

    std::vector<Reader> elements() const;
    /// Sorted by key.
    std::vector<std::pair<std::string_view, Reader>> members() const;
    std::optional<Reader> find(std::string_view key) const;
    /// A member that must be there.
    Reader operator[](std::string_view key) const;
    /// Fails at a member with any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// Roughly the bytes that it takes to hold this value with all that is in it.
    std::size_t footprint() const;

    /// The object of the copy being built that this text names; "." is the owner.
    SceneObject& asObject() const;
    /// The component that `"name"` or `{"object": "name", "index": 1}` names among those that fit.
    Component& asComponent(bool (*fits)(const Component&), const std::type_info& wanted) const;

    /// For a text that names an entry of a top-level section, that entry; otherwise this value.
    /// Object names inside the entry are looked up in the copy being built.
    Reader definitionIn(std::string_view section) const;
    /// The asset that this value names or defines. `load` runs once for each asset of a bundle.
    std::shared_ptr<Asset> asAsset(std::string_view section,
                                   std::shared_ptr<Asset> (*load)(const Reader&)) const;
    /// The content of the bundle's file that this text names.
    const std::shared_ptr<const std::string>& asFile() const;

    /// The same value, read on behalf of an object of the copy being built.
    Reader ownedBy(SceneObject& owner, const ObjectNames& names) const {
        return Reader(*value_, *bundle_, &names, &owner);
    }

    /// The object whose component is being read.
    SceneObject& owner() const;
    Bundle& bundle() const { return *bundle_; }
    Scene& scene() const;

private:
    Reader at(const nlohmann::json& value) const { return Reader(value, *bundle_, names_, owner_); }
    void expect(bool holds, std::string_view what) const;

    const nlohmann::json* value_;
    Bundle* bundle_;
    const ObjectNames* names_;
    SceneObject* owner_;
};

}  // namespace lumenstage
