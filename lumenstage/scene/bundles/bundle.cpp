/*
 * Holds a bundle's files and parsed description, hands out its assets and keeps track of the
 * objects made from it. The constructor checks the description and indexes the templates by name;
 * assets are then loaded when first asked for and shared afterwards. While they load, their memory
 * is charged against one limit for the whole bundle. LoadedBundles keeps the bundles of a scene,
 * limits their number and nesting, and drops those that nothing uses any more.
 */
#include "lumenstage/scene/bundles/bundle.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/assets/pictures.h"
#include "lumenstage/scene/json_text.h"
#include "lumenstage/scene/objects/layers.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/reading.h"

namespace lumenstage {
namespace {

constexpr int kFormatVersion = 1;
constexpr std::size_t kLargestDescription = 16 << 20;
constexpr std::size_t kMostDecodedBytes = 512 << 20;
constexpr int kLongestChainOfAssets = 16;
/// Of the pixels of a picture: the texture's own, the copy that drawing keeps (since the graphics
/// device may read it after the texture has gone), and what the graphics device makes of that,
/// which is as much again with its smaller sizes and a copy on the way.
constexpr std::size_t kCopiesOfAPicture = 4;

/// Rounded to whole KiB below a MiB, and to whole MiB above.
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1 << 10;
    constexpr std::size_t kMiB = 1 << 20;
    // Rounding up keeps a small charge from reading as 0 KiB: 1 byte gives 1 KiB. Above, half a
    // MiB or more adds one, so 1.5 MiB gives 2 MiB.
    return bytes < kMiB ? std::to_string((bytes + kKiB - 1) / kKiB) + " KiB"
                        : std::to_string(bytes / kMiB + (bytes % kMiB >= kMiB / 2)) + " MiB";
}

/// Such as "pictures take 512 MiB, models 3 KiB", of the kinds that have been charged.
std::string chargesText(const std::array<std::size_t, 4>& charged) {
    // The order has to follow the values of Charge, which chargeMemory() uses as indices.
    constexpr std::array<const char*, 4> kNames{"pictures", "models", "glTF documents",
                                                "animators"};
    std::string text;
    for (std::size_t kind = 0; kind < charged.size(); ++kind) {
        // The text is still empty at the first kind that is shown, which therefore gets the word
        // "take" and no comma.
        if (charged[kind] != 0) {
            text += (text.empty() ? "" : ", ") + std::string(kNames[kind]) +
                    (text.empty() ? " take " : " ") + sizeText(charged[kind]);
        }
    }
    return text;
}

nlohmann::json parseDescription(const BundleFiles& files) {
    const std::string place = std::string(Bundle::kDescription) + ": ";
    const auto found = files.find(Bundle::kDescription);
    if (found == files.end()) {
        throw BundleError(place + "the file is missing");
    }
    const std::string& text = *found->second;
    // Size and nesting are tested on the raw text, before the parser builds anything from it.
    if (text.size() > kLargestDescription) {
        throw BundleError(place + "the file is too large");
    }
    if (isNestedTooDeeply(text)) {
        throw BundleError(place + "the file is nested too deeply");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw BundleError(place + error.what());
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so files_ has to be declared before
// document_, which is parsed from it.
Bundle::Bundle(Scene& scene, BundleFiles files)
    : scene_(scene),
      files_(std::move(files)),
      document_(std::make_unique<nlohmann::json>(parseDescription(files_))) {
    const Reader root(*document_, *this);
    if (const int version = root["format"].asInt(); version != kFormatVersion) {
        root["format"].fail("version " + std::to_string(version) + " is not known");
    }
    templates_ = root["templates"].elements();
    if (templates_.size() > kMostTemplates) {
        root["templates"].fail("there are more than " + std::to_string(kMostTemplates) +
                               " templates");
    }
    for (const Reader& definition : templates_) {
        // The size is taken before the insertion, so each name is given its template's position in
        // templates_. A duplicate fails and thus leaves no gap in the numbers.
        if (!templateIndices_.emplace(definition["name"].asText(), templateIndices_.size())
                 .second) {
            definition["name"].fail("another template has the same name");
        }
    }
    if (const std::optional<Reader> layers = root.find("layers")) {
        for (const auto& [name, layer] : layers->members()) {
            // The names go to the scene's shared LayerNames and not into the bundle.
            scene.shared<LayerNames>().add(std::string(name), readLayer(layer));
        }
    }
}

// Defaulted here, where nlohmann::json is a complete type, as destroying the unique_ptr requires.
Bundle::~Bundle() = default;

std::shared_ptr<ObjectTemplate> Bundle::loadTemplate(std::size_t index) {
    // The template is read through its own name, as a field that refers to it would be. An index
    // out of range makes at() throw.
    return read<std::shared_ptr<ObjectTemplate>>(templates_.at(index)["name"]);
}

Reader Bundle::templateNamed(const Reader& name) const {
    const auto found = templateIndices_.find(name.asText());
    if (found == templateIndices_.end()) {
        name.fail("there is no template \"" + name.asText() + "\"");
    }
    return templates_[found->second];
}

std::shared_ptr<Asset> Bundle::asset(const AssetKey& key, const Reader& reference,
                                     const std::function<std::shared_ptr<Asset>()>& load) {
    const std::string& name = std::get<std::string>(key);
    if (const auto known = assets_.find(key); known != assets_.end()) {
        // An entry without an asset is one that is still loading. If A needs B and B needs A, the
        // second request for A finds such an entry and fails instead of recursing for ever.
        if (!known->second) {
            reference.fail("the reference to \"" + name + "\" is cyclic");
        }
        return known->second;
    }
    // Sixteen loads may be under way inside one another, and a seventeenth is refused. An asset
    // that is already loaded was returned above, at whatever depth.
    if (loadingDepth_ == kLongestChainOfAssets) {
        reference.fail("references are nested too deeply");
    }

    // This creates the empty entry that marks the load as under way. Nested calls may add and
    // remove other entries meanwhile, so the container must keep references to its elements valid.
    std::shared_ptr<Asset>& asset = assets_[key];
    ++loadingDepth_;
    try {
        asset = load();
    } catch (const std::exception& error) {
        --loadingDepth_;
        // If the empty entry stayed, the next request for this asset would be reported as cyclic.
        assets_.erase(key);
        // A BundleError passes through unchanged, so the references further out do not wrap it
        // again. Other exceptions are reported at this reference, with the asset's name in front
        // if it has one.
        if (dynamic_cast<const BundleError*>(&error)) {
            throw;
        }
        reference.fail(name.empty() ? error.what() : name + ": " + error.what());
    }
    --loadingDepth_;
    asset->name = name;
    return asset;
}

void Bundle::chargeMemory(std::size_t bytes, Charge charge) {
    // A template has paid through its trial copy; the copies that are spawned later come and go.
    if (loadingDepth_ == 0) {
        return;
    }
    const auto kind = static_cast<std::size_t>(charge);
    // The total never exceeds the limit, so the subtraction cannot wrap, whereas adding a huge
    // `bytes` to the total could.
    if (bytes > kMostDecodedBytes - decodedBytes_) {
        // With what this asks for, however much that is.
        std::array<std::size_t, 4> wanted = chargedFor_;
        // The sum stops at the largest number instead of wrapping, so the message does not show a
        // small size for a huge request.
        wanted.at(kind) +=
            std::min(bytes, std::numeric_limits<std::size_t>::max() - wanted.at(kind));
        throw SceneError(
            "the bundle's pictures, models and animators are too large together, "
            "past the " +
            sizeText(kMostDecodedBytes) + " that a bundle may take: " + chargesText(wanted));
    }
    decodedBytes_ += bytes;
    chargedFor_.at(kind) += bytes;
}

std::shared_ptr<Texture> Bundle::decodePicture(std::string_view file) {
    const PictureDecoder& decoder = scene_.platform().pictures;
    const std::size_t size = decoder.decodedSize(file);
    // Charging before decoding refuses a picture that is too large before its pixels exist. One of
    // 4 MiB is charged as 16 MiB, so 32 of them fill the limit.
    chargeMemory(kCopiesOfAPicture * size, Charge::Pictures);
    auto texture = std::make_shared<Texture>(decoder.decode(file));
    // The charge relied on the size from the header, so pixels of any other size would make the
    // account wrong.
    if (texture->bitmap.pixels.size() != size) {
        throw SceneError("the picture's pixels are not of the size that its header gives");
    }
    return texture;
}

void Bundle::rememberInstance(SceneObject& object) {
    // Handles of destroyed objects are cleared out only when the vector would have to grow, which
    // spares most calls the search.
    if (instances_.size() == instances_.capacity()) {
        std::erase_if(instances_, [](const Handle<SceneObject>& instance) { return !instance; });
    }
    instances_.emplace_back(object);
}

bool Bundle::made(const SceneObject& object) const {
    return std::ranges::any_of(
        instances_, [&](const Handle<SceneObject>& instance) { return instance.get() == &object; });
}

bool Bundle::hasInstances() const {
    return std::ranges::any_of(instances_, [](const Handle<SceneObject>& instance) {
        return static_cast<bool>(instance);
    });
}

void Bundle::unload() {
    // Set first, so that code which runs while the instances are destroyed already finds the
    // bundle unloaded.
    unloaded_ = true;
    destroyInstances();
}

void Bundle::destroyInstances() {
    // The loop works on a list of its own, so instances_ may change while objects are destroyed. A
    // handle can be empty by its turn, for instance when its object went together with an earlier
    // one.
    for (const Handle<SceneObject>& instance : std::exchange(instances_, {})) {
        if (instance) {
            instance->destroy();
        }
    }
}

void LoadedBundles::add(std::shared_ptr<Bundle> bundle, const SceneObject& requester) {
    if (const std::string refusal = refusalFor(requester); !refusal.empty()) {
        throw BundleError(refusal);
    }
    add(std::move(bundle), nestingFor(requester));
}

void LoadedBundles::add(std::shared_ptr<Bundle> bundle, int nesting) {
    // No limit is applied here; the overload that takes a requester does that before it calls this
    // one.
    bundles_.push_back({std::move(bundle), nesting});
}

std::string LoadedBundles::refusalFor(const SceneObject& requester) {
    if (nestingFor(requester) > kDeepestNesting) {
        return "bundles are nested more than " + std::to_string(kDeepestNesting) +
               " deep, and this one is not loaded";
    }
    // size() first lets go of unused bundles, so these do not take up places. The count in the
    // message is therefore the one after clearing.
    if (size() >= kMostBundles) {
        return std::to_string(bundles_.size()) +
               " bundles are loaded already, the most that may be at once, and this one is not";
    }
    return {};
}

std::size_t LoadedBundles::size() {
    letGoOfUnused();
    return bundles_.size();
}

void LoadedBundles::letGoOfUnused() {
    std::erase_if(bundles_, [](const Loaded& loaded) {
        // A count of 1 means that this list is the last holder. A bundle that has no instance yet
        // must be held elsewhere, or the next call of size() drops it.
        return loaded.bundle.use_count() == 1 && !loaded.bundle->hasInstances();
    });
}

int LoadedBundles::nestingFor(const SceneObject& requester) const {
    // The nearest ancestor that a bundle made decides, the requester itself included. Below an
    // instance of a bundle at nesting 1 the result is 2, and an object that no loaded bundle made
    // gives 1.
    for (const SceneObject* object = &requester; object; object = object->parent()) {
        for (const Loaded& loaded : bundles_) {
            if (loaded.bundle->made(*object)) {
                return loaded.nesting + 1;
            }
        }
    }
    return 1;
}

void LoadedBundles::unloadAll() {
    // The list is emptied before the first bundle is unloaded, so whatever unloading sets off sees
    // none of them, while the loop's own copy keeps them alive until it ends.
    for (const Loaded& loaded : std::exchange(bundles_, {})) {
        loaded.bundle->unload();
    }
}

}  // namespace lumenstage
