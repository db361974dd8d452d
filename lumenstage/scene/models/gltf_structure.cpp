/*
 * Checks the parts of a glTF document that it knows before the parser builds a model from them:
 * that records and lists are what they should be, and that indices point at entries that exist.
 * `Structure` first gathers the sections, then walks them and compares each index with the size of
 * the section it refers to. A `Place` carries a value together with its path, so that a failure
 * can say where it is. The first failure throws SceneError and ends the walk. An optional member
 * travels as an empty optional when it is absent, which the static helpers let pass.
 */
#include "lumenstage/scene/models/gltf_structure.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/errors.h"

namespace lumenstage {
namespace {

/// A value of the document with its place, such as "nodes/2/children/0".
class Place {
public:
    Place(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

    // The document itself has an empty path, so its message stands alone; others read like
    // "nodes/2/mesh: there is no mesh 7".
    [[noreturn]] void fail(std::string_view problem) const {
        throw SceneError((path_.empty() ? "" : path_ + ": ") + std::string(problem));
    }

    const nlohmann::json& value() const { return value_; }

    /// The member of a record, if it is there.
    std::optional<Place> find(std::string_view key) const {
        // On a value that is not a record, the library's `find` returns the end, so a list or a
        // number looks as if it had no members. Call `expectRecord` first where that must be an
        // error.
        const auto found = value_.find(key);
        if (found == value_.end()) {
            return std::nullopt;
        }
        // No slash follows the empty path of the document: "nodes" comes from here, "nodes/2" from
        // `elements`, and "nodes/2/mesh" from here again.
        return Place(*found, path_ + (path_.empty() ? "" : "/") + std::string(key));
    }

    // For members that must be there; `find` is for those that may be absent.
    Place operator[](std::string_view key) const {
        std::optional<Place> member = find(key);
        if (!member) {
            fail("\"" + std::string(key) + "\" is missing");
        }
        return *member;
    }

    void expectRecord() const {
        if (!value_.is_object()) {
            fail("expected a record");
        }
    }

    /// Its elements, which must be records when `records` is set.
    std::vector<Place> elements(bool records = false) const {
        if (!value_.is_array()) {
            fail(records ? "expected a list of records" : "expected a list");
        }
        std::vector<Place> result;
        result.reserve(value_.size());
        for (std::size_t index = 0; index < value_.size(); ++index) {
            result.emplace_back(value_[index], path_ + "/" + std::to_string(index));
            if (records) {
                result.back().expectRecord();
            }
        }
        return result;
    }

    void expectNumbers(std::size_t count) const {
        if (!value_.is_array() || value_.size() != count ||
            !std::ranges::all_of(value_, [](const auto& number) { return number.is_number(); })) {
            fail("expected a list of " + std::to_string(count) + " numbers");
        }
    }

private:
    // Not a copy: the document must outlive its places and stay unchanged while they are in use.
    const nlohmann::json& value_;
    std::string path_;
};

constexpr std::int64_t kLargestInt = std::numeric_limits<int>::max();

class Structure {
public:
    // All sections are gathered before any check, since entries refer to sections in any order. An
    // absent section becomes an empty list, so every index into it is refused.
    explicit Structure(const nlohmann::json& document) : root_(document, "") {
        root_.expectRecord();
        scenes_ = section("scenes");
        nodes_ = section("nodes");
        meshes_ = section("meshes");
        accessors_ = section("accessors");
        bufferViews_ = section("bufferViews");
        buffers_ = section("buffers");
        materials_ = section("materials");
        textures_ = section("textures");
        images_ = section("images");
    }

    void check() const {
        index(root_.find("scene"), scenes_.size(), "scene");
        for (const Place& scene : scenes_) {
            indices(scene.find("nodes"), nodes_.size(), "node");
        }
        for (const Place& node : nodes_) {
            indices(node.find("children"), nodes_.size(), "node");
            index(node.find("mesh"), meshes_.size(), "mesh");
            numbers(node.find("matrix"), 16);
            numbers(node.find("translation"), 3);
            numbers(node.find("rotation"), 4);
            numbers(node.find("scale"), 3);
        }
        std::size_t primitiveCount = 0;
        for (const Place& mesh : meshes_) {
            const Place primitives = mesh["primitives"];
            const std::vector<Place> list = primitives.elements(true);
            if (list.empty()) {
                primitives.fail("expected a list of at least one primitive");
            }
            // Counted over all meshes, not for each one, and compared before this mesh's
            // primitives are looked at, so a list that goes over the limit is never walked.
            primitiveCount += list.size();
            if (primitiveCount > kMostGltfPrimitives) {
                primitives.fail("there are more than " + std::to_string(kMostGltfPrimitives) +
                                " primitives in the model");
            }
            for (const Place& primitive : list) {
                checkPrimitive(primitive);
            }
        }
        for (const Place& accessor : accessors_) {
            checkAccessor(accessor);
        }
        for (const Place& view : bufferViews_) {
            index(view["buffer"], buffers_.size(), "buffer");
        }
        for (const Place& material : materials_) {
            const std::optional<Place> surface = material.find("pbrMetallicRoughness");
            // The reference is a record that holds the texture's number under "index", not the
            // number itself.
            if (const auto texture = surface ? surface->find("baseColorTexture") : std::nullopt) {
                texture->expectRecord();
                index((*texture)["index"], textures_.size(), "texture");
            }
        }
        for (const Place& texture : textures_) {
            index(texture.find("source"), images_.size(), "image");
        }
        for (const Place& image : images_) {
            index(image.find("bufferView"), bufferViews_.size(), "buffer view");
        }
    }

private:
    std::vector<Place> section(std::string_view name) const {
        const std::optional<Place> list = root_.find(name);
        return list ? list->elements(true) : std::vector<Place>();
    }

    void checkPrimitive(const Place& primitive) const {
        const Place attributes = primitive["attributes"];
        attributes.expectRecord();
        if (attributes.value().empty()) {
            attributes.fail("expected at least one attribute");
        }
        // Names are left unchecked. Looking each one up again gives a place that ends in the name,
        // such as "meshes/0/primitives/1/attributes/POSITION".
        for (const auto& attribute : attributes.value().items()) {
            index(attributes.find(attribute.key()), accessors_.size(), "accessor");
        }
        index(primitive.find("indices"), accessors_.size(), "accessor");
        index(primitive.find("material"), materials_.size(), "material");
        constexpr int kLastMode = 6;
        // `mode` may be absent, but if given it must be 0 to 6.
        wholeNumber(primitive.find("mode"), 0, kLastMode);
        // The parser finds indices only in a buffer view, and says so without the place.
        if (const auto indices = primitive.find("indices");
            indices && !accessors_[indices->value().get<std::size_t>()].find("bufferView")) {
            indices->fail("accessor " + indices->value().dump() + " has no buffer view");
        }
    }

    void checkAccessor(const Place& accessor) const {
        // An accessor may do without a view of its own, whereas both halves of a sparse part must
        // name one.
        index(accessor.find("bufferView"), bufferViews_.size(), "buffer view");
        // The parser keeps the sparse part's numbers in an int, and would read a larger one as
        // another number.
        if (const auto sparse = accessor.find("sparse")) {
            sparse->expectRecord();
            wholeNumber((*sparse)["count"], 1, kLargestInt);
            for (const char* part : {"indices", "values"}) {
                const Place views = (*sparse)[part];
                views.expectRecord();
                index(views["bufferView"], bufferViews_.size(), "buffer view");
                wholeNumber(views.find("byteOffset"), 0, kLargestInt);
                wholeNumber(views.find("componentType"), 0, kLargestInt);
            }
        }
    }

    static void wholeNumber(const std::optional<Place>& place, std::int64_t least,
                            std::int64_t most) {
        if (!place) {
            return;
        }
        const nlohmann::json& value = place->value();
        // The unsigned comparison comes first because a number above the range of int64 would turn
        // negative in the conversion. With `most` at 2147483647, 3000000000 is refused there, and
        // -1 by the comparison with `least`. A fraction such as 2.0 is no integer to the library,
        // so it fails too.
        const bool fits = value.is_number_integer() &&
                          !(value.is_number_unsigned() &&
                            value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)) &&
                          value.get<std::int64_t>() >= least && value.get<std::int64_t>() <= most;
        if (!fits) {
            place->fail("expected a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most));
        }
    }

    static void index(const std::optional<Place>& place, std::size_t count, const char* kind) {
        if (!place) {
            return;
        }
        const nlohmann::json& value = place->value();
        if (!value.is_number_integer()) {
            place->fail("expected a whole number");
        }
        // The library stores a parsed whole number as unsigned unless it is negative, so -1 is
        // refused here without being converted. With a `count` of 3, 0 to 2 pass and 3 fails; with
        // a `count` of 0 nothing passes.
        if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= count) {
            place->fail(std::string("there is no ") + kind + " " + value.dump());
        }
    }

    static void indices(const std::optional<Place>& place, std::size_t count, const char* kind) {
        if (place) {
            // An empty list passes, but a value that is not a list fails in `elements`.
            for (const Place& element : place->elements()) {
                index(element, count, kind);
            }
        }
    }

    static void numbers(const std::optional<Place>& place, std::size_t count) {
        if (place) {
            place->expectNumbers(count);
        }
    }

    Place root_;
    std::vector<Place> scenes_;
    std::vector<Place> nodes_;
    std::vector<Place> meshes_;
    std::vector<Place> accessors_;
    std::vector<Place> bufferViews_;
    std::vector<Place> buffers_;
    std::vector<Place> materials_;
    std::vector<Place> textures_;
    std::vector<Place> images_;
};

}  // namespace

// Returns only if every check passed. The lists of places last no longer than this call.
void checkGltfStructure(const nlohmann::json& document) {
    Structure(document).check();
}

}  // namespace lumenstage
