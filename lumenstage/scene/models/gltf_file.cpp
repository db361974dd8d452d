#include "lumenstage/scene/models/gltf_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/json_text.h"
#include "lumenstage/scene/models/gltf_structure.h"
#include "lumenstage/scene/platform/relative_path.h"

namespace lumenstage {
namespace {

template <class Number>
Number numberAt(std::string_view bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Number)) {
        throw SceneError("the file is cut short");
    }
    Number number;
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

/// The JSON of a binary file. The parser itself would read past a last chunk that is cut short.
std::string_view jsonChunkOf(std::string_view file) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    for (std::size_t chunk = kFileHeader; chunk != file.size();) {
        chunk += kChunkHeader + numberAt<std::uint32_t>(file, chunk);
    }
    return file.substr(kFileHeader + kChunkHeader, numberAt<std::uint32_t>(file, kFileHeader));
}

/// The files that a model links to, as the parser asks for them.
struct LinkedFiles {
    Bundle& bundle;
    std::filesystem::path folder;

    static bool read(std::vector<unsigned char>* content, std::string* /*error*/,
                     const std::string& link, void* self) {
        const auto& [bundle, folder] = *static_cast<LinkedFiles*>(self);
        const std::string path = (folder / link).lexically_normal().string();
        if (!staysInsideFolder(path)) {
            throw SceneError("\"" + link + "\" points outside the bundle");
        }
        const auto found = bundle.files().find(path);
        if (found == bundle.files().end()) {
            throw SceneError("the bundle holds nothing named \"" + path + "\"");
        }
        bundle.chargeMemory(found->second->size(), Charge::Models);
        content->assign(found->second->begin(), found->second->end());
        return true;
    }
};

bool keepEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/,
                 std::string* /*warning*/, int /*width*/, int /*height*/,
                 const unsigned char* bytes, int size, void* bundle) {
    // Bytes from a buffer view come unchecked; gltfView fetches those later.
    if (image->bufferView == -1) {
        // A picture from a file is copied here; the copy of a data address was paid for as the
        // document was read.
        if (!image->uri.empty()) {
            static_cast<Bundle*>(bundle)->chargeMemory(size, Charge::Pictures);
        }
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

/// Charges, as the document is read, for this copy of it and for all that the parser will make of
/// it: a copy of its own, a record for each entry of a section and for each record within one,
/// each text in the buffer that reads it, which grows to twice its length, and in two copies (its
/// document's and its record's), and for each value one of its own, which it makes of those under
/// `extras` and `extensions`. A data address it cuts out of its text, decodes to text, then to
/// bytes, and copies once more.
///
/// A list that grows holds its old elements and room for twice as many at once, so an element
/// may take three times its size.
///
/// The charges are counted in a pass of their own, which builds nothing, before the document is
/// built: the parser's way of calling back while it builds looks through a list at the end of each
/// of its elements, so a section of many entries would take a time that grows with their square.
class DocumentCost {
public:
    explicit DocumentCost(Bundle& bundle) : bundle_(bundle) {}

    nlohmann::json parse(std::string_view json) {
        // Its texts, and the buffer that reads them and grows to twice the longest, cannot take
        // more than three times the document.
        bundle_.chargeMemory(3 * json.size(), Charge::Documents);
        // A document that cannot be read stops the count; the parser then says why.
        nlohmann::json::sax_parse(json, this);
        return nlohmann::json::parse(json);
    }

    // What the parser calls, in the order of the document.
    bool null() { return value(); }
    bool boolean(bool /*value*/) { return value(); }
    bool number_integer(std::int64_t /*value*/) { return value(); }
    bool number_unsigned(std::uint64_t /*value*/) { return value(); }
    bool number_float(double /*value*/, const std::string& /*text*/) { return value(); }
    bool binary(nlohmann::json::binary_t& /*value*/) { return value(); }
    bool string(std::string& text) { return value(textCost(text)); }
    bool key(std::string& text) {
        if (depth_ == 1) {
            section_ = text;
        }
        return value(textCost(text));
    }
    bool start_object(std::size_t /*elements*/) {
        const std::size_t record =
            depth_ < 2 ? 0 : (depth_ == 2 ? entryOf(section_) : kInnerRecord);
        ++depth_;
        return value(record);
    }
    bool start_array(std::size_t /*elements*/) {
        ++depth_;
        return value();
    }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) {
        return false;
    }

private:
    static constexpr std::size_t kValue =
        3 * (2 * sizeof(nlohmann::json) + sizeof(tinygltf::Value));
    /// Such as a primitive of a mesh, or a channel of an animation.
    static constexpr std::size_t kInnerRecord =
        3 * std::max({sizeof(tinygltf::Primitive), sizeof(tinygltf::AnimationChannel),
                      sizeof(tinygltf::AnimationSampler), sizeof(tinygltf::Value)});

    static std::size_t entryOf(std::string_view section) {
        static const std::map<std::string_view, std::size_t> sizes{
            {"accessors", sizeof(tinygltf::Accessor)},
            {"animations", sizeof(tinygltf::Animation)},
            {"buffers", sizeof(tinygltf::Buffer)},
            {"bufferViews", sizeof(tinygltf::BufferView)},
            {"cameras", sizeof(tinygltf::Camera)},
            {"images", sizeof(tinygltf::Image)},
            {"materials", sizeof(tinygltf::Material)},
            {"meshes", sizeof(tinygltf::Mesh)},
            {"nodes", sizeof(tinygltf::Node)},
            {"samplers", sizeof(tinygltf::Sampler)},
            {"scenes", sizeof(tinygltf::Scene)},
            {"skins", sizeof(tinygltf::Skin)},
            {"textures", sizeof(tinygltf::Texture)}};
        const auto found = sizes.find(section);
        return 3 * (found == sizes.end() ? sizeof(tinygltf::Material) : found->second);
    }

    static std::size_t textCost(const std::string& text) {
        std::size_t bytes = 4 * text.size();
        if (text.starts_with("data:")) {
            bytes += text.size() + 3 * (text.size() / 4 * 3 + 3);
        }
        return bytes;
    }

    bool value(std::size_t more = 0) {
        bundle_.chargeMemory(kValue + more, Charge::Documents);
        return true;
    }

    bool end() {
        --depth_;
        return true;
    }

    Bundle& bundle_;
    /// Of the containers open: the document is at depth 0, its sections at 1, and their entries
    /// at 2.
    int depth_ = 0;
    /// The name of the section being read.
    std::string section_;
};

template <class Number>
double scaledAt(std::string_view bytes, std::size_t offset, bool normalized) {
    const double number = numberAt<Number>(bytes, offset);
    return normalized ? number / std::numeric_limits<Number>::max() : number;
}

double componentAt(std::string_view bytes, std::size_t offset, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return numberAt<float>(bytes, offset);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return scaledAt<std::uint8_t>(bytes, offset, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return scaledAt<std::uint16_t>(bytes, offset, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return numberAt<std::uint32_t>(bytes, offset);
        default:
            throw SceneError("an accessor's component type is not supported");
    }
}

/// Whether an element of `size` bytes at `offset`, and `count` more `stride` bytes apart, lie
/// within `bytes`. `stride` is not zero.
bool fitsIn(std::string_view bytes, std::size_t offset, std::size_t count, std::size_t stride,
            std::size_t size) {
    return offset <= bytes.size() && size <= bytes.size() - offset &&
           count <= (bytes.size() - offset - size) / stride;
}

/// The part that a sparse accessor gives: the elements at its indices, which increase and lie
/// below the accessor's count, take its values.
void replaceSparse(const tinygltf::Model& gltf, const tinygltf::Accessor& layout,
                   const std::string& name, int width, std::vector<double>& numbers) {
    const auto& [count, isSparse, indices, values] = layout.sparse;
    const int indexType = indices.componentType;
    if (count <= 0 || indices.byteOffset < 0 || values.byteOffset < 0 ||
        (indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
         indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
         indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
        throw SceneError(name + "'s sparse part does not have the expected layout");
    }
    const std::string_view indexBytes = gltfView(gltf, indices.bufferView);
    const std::string_view valueBytes = gltfView(gltf, values.bufferView);
    const int indexSize = tinygltf::GetComponentSizeInBytes(indexType);
    const int valueSize = tinygltf::GetComponentSizeInBytes(layout.componentType) * width;
    if (!fitsIn(indexBytes, indices.byteOffset, count - 1, indexSize, indexSize)) {
        throw SceneError(name + "'s sparse indices reach past their buffer view");
    }
    if (!fitsIn(valueBytes, values.byteOffset, count - 1, valueSize, valueSize)) {
        throw SceneError(name + "'s sparse values reach past their buffer view");
    }
    double previous = -1;
    for (std::size_t entry = 0; entry < static_cast<std::size_t>(count); ++entry) {
        const double index =
            componentAt(indexBytes, indices.byteOffset + entry * indexSize, indexType, false);
        if (index >= static_cast<double>(layout.count)) {
            throw SceneError(name + "'s sparse index " +
                             std::to_string(static_cast<std::uint64_t>(index)) +
                             " is not below its count " + std::to_string(layout.count));
        }
        if (index <= previous) {
            throw SceneError(name + "'s sparse indices do not increase at entry " +
                             std::to_string(entry));
        }
        previous = index;
        const auto element = static_cast<std::size_t>(index);
        const int componentSize = valueSize / width;
        for (int part = 0; part < width; ++part) {
            numbers[element * width + part] = componentAt(
                valueBytes, values.byteOffset + entry * valueSize + part * componentSize,
                layout.componentType, layout.normalized);
        }
    }
}

}  // namespace

tinygltf::Model parseGltf(Bundle& bundle, const std::string& path, std::string_view file) {
    const bool isBinary = file.starts_with("glTF");
    const std::string_view json = isBinary ? jsonChunkOf(file) : file;
    if (isNestedTooDeeply(json)) {
        throw SceneError("the file is nested too deeply");
    }
    {
        // Gone before the parser makes its own.
        const nlohmann::json document = DocumentCost(bundle).parse(json);
        checkGltfStructure(document);
        // Every buffer gets a copy of its own, even if all are the same bytes of the file.
        for (const auto& buffer : document.value("buffers", nlohmann::json::array())) {
            const nlohmann::json length = buffer.value("byteLength", nlohmann::json());
            if (!length.is_number_unsigned()) {
                throw SceneError("a buffer's length is not a whole number");
            }
            bundle.chargeMemory(length.get<std::size_t>(), Charge::Models);
        }
    }

    LinkedFiles linked{bundle, std::filesystem::path(path).parent_path()};
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(keepEncoded, &bundle);
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return true; },
                           .ExpandFilePath = [](const std::string& link, void*) { return link; },
                           .ReadWholeFile = LinkedFiles::read,
                           .user_data = &linked});

    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    const char* text = std::to_address(file.begin());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const auto size = static_cast<unsigned>(file.size());
    if (!(isBinary ? parser.LoadBinaryFromMemory(&gltf, &error, &warning, bytes, size)
                   : parser.LoadASCIIFromString(&gltf, &error, &warning, text, size, ""))) {
        throw SceneError(error.substr(0, error.find('\n')));
    }
    return gltf;
}

std::string_view gltfView(const tinygltf::Model& gltf, int view) {
    const tinygltf::BufferView& range = gltfEntry(gltf.bufferViews, view, "buffer view");
    const std::vector<unsigned char>& data = gltfEntry(gltf.buffers, range.buffer, "buffer").data;
    if (range.byteOffset > data.size() || range.byteLength > data.size() - range.byteOffset) {
        throw SceneError("buffer view " + std::to_string(view) + " reaches past its buffer");
    }
    return {reinterpret_cast<const char*>(data.data()) + range.byteOffset, range.byteLength};
}

std::vector<double> gltfNumbers(Bundle& bundle, const tinygltf::Model& gltf, int accessor,
                                int width) {
    const tinygltf::Accessor& layout = gltfEntry(gltf.accessors, accessor, "accessor");
    const std::string name = "accessor " + std::to_string(accessor);
    const int size = tinygltf::GetComponentSizeInBytes(layout.componentType);
    if (tinygltf::GetNumComponentsInType(layout.type) != width || size <= 0 || layout.count == 0) {
        throw SceneError(name + " does not have the expected layout");
    }
    // Without a view the elements are zeros, unless the sparse part gives some of them.
    const bool hasView = layout.bufferView >= 0;
    std::string_view bytes;
    int stride = 0;
    if (hasView) {
        bytes = gltfView(gltf, layout.bufferView);
        stride = layout.ByteStride(gltf.bufferViews[layout.bufferView]);
        if (stride < size * width) {
            throw SceneError(name + " does not have the expected layout");
        }
        if (!fitsIn(bytes, layout.byteOffset, layout.count - 1, stride, size * width)) {
            throw SceneError(name + " reaches past its buffer view");
        }
    }
    // Charged before it is allocated: without a view, nothing else bounds the count.
    constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();
    const std::size_t elementBytes = width * sizeof(double);
    bundle.chargeMemory(
        layout.count > kLargest / elementBytes ? kLargest : layout.count * elementBytes,
        Charge::Models);

    std::vector<double> numbers(layout.count * width, 0.0);
    for (std::size_t element = 0; hasView && element < layout.count; ++element) {
        for (int part = 0; part < width; ++part) {
            numbers[element * width + part] =
                componentAt(bytes, layout.byteOffset + element * stride + part * size,
                            layout.componentType, layout.normalized);
        }
    }
    if (layout.sparse.isSparse) {
        replaceSparse(gltf, layout, name, width, numbers);
    }
    return numbers;
}

}  // namespace lumenstage
