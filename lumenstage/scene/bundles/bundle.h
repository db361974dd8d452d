#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lumenstage/scene/bundles/object_template.h"

namespace lumenstage {

struct Texture;

/// What decoding a bundle takes memory for, as the refusal of one that takes too much names it.
enum class Charge { Pictures, Models, Documents, Animators };

/// File contents by path.
using BundleFiles = std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;

/// The unpacked content of a bundle and the assets loaded from it so far (docs/authoring.md).
/// Nothing in it is trusted: whatever is malformed throws a BundleError that names the place.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    static constexpr char kDescription[] = "bundle.json";
    /// Beyond these a bundle would take minutes to check.
    static constexpr std::size_t kMostTemplates = 10'000;

    /// Parses the description. Must be made with `std::make_shared`.
    Bundle(Scene& scene, BundleFiles files);
    ~Bundle();

    Scene& scene() const { return scene_; }
    const BundleFiles& files() const { return files_; }
    const nlohmann::json& document() const { return *document_; }

    std::size_t templateCount() const { return templates_.size(); }
    /// The first call checks the template in full and loads all that it refers to.
    std::shared_ptr<ObjectTemplate> loadTemplate(std::size_t index);
    /// The definition of the template that the text names.
    Reader templateNamed(const Reader& name) const;

    /// Section, name and, for an asset that is defined where it is used, the definition's address.
    using AssetKey = std::tuple<std::string_view, std::string, const void*>;
    /// The asset of that key, loaded if need be. Failures are reported at `reference`.
    std::shared_ptr<Asset> asset(const AssetKey& key, const Reader& reference,
                                 const std::function<std::shared_ptr<Asset>()>& load);
    /// Counts memory that decoding takes, and throws once a small file has asked for too much,
    /// saying what the bundle's memory has gone on.
    void chargeMemory(std::size_t bytes, Charge charge);
    /// What has been counted so far.
    std::size_t chargedMemory() const { return decodedBytes_; }
    std::shared_ptr<Texture> decodePicture(std::string_view file);

    void rememberInstance(SceneObject& object);
    /// Whether the object is a copy of one of its templates, or of a part of one.
    bool made(const SceneObject& object) const;
    /// Whether a copy of one of its templates lives.
    bool hasInstances() const;
    void destroyInstances();
    /// Destroys every copy of its templates, which make no more from then on.
    void unload();
    bool isUnloaded() const { return unloaded_; }

private:
    Scene& scene_;
    BundleFiles files_;
    std::unique_ptr<const nlohmann::json> document_;
    std::vector<Reader> templates_;
    std::map<std::string_view, std::size_t> templateIndices_;
    /// Null for an asset that is still loading.
    std::map<AssetKey, std::shared_ptr<Asset>> assets_;
    int loadingDepth_ = 0;
    std::size_t decodedBytes_ = 0;
    /// Of decodedBytes_, by what it went on.
    std::array<std::size_t, 4> chargedFor_{};
    std::vector<Handle<SceneObject>> instances_;
    bool unloaded_ = false;
};

/// Keeps a scene's bundles loaded while they are in use: while something besides holds the bundle
/// itself, as a spawner does until it is cleared, or a copy of one of its templates lives. The
/// others are let go, with all that they hold, as soon as one is asked about. A bundle that a
/// component of another bundle's copy asks for is nested one deeper than that.
class LoadedBundles {
public:
    /// Bundles that spawn bundles can go only this deep.
    static constexpr int kDeepestNesting = 4;
    /// For the whole reader, at once.
    static constexpr std::size_t kMostBundles = 16;

    void add(std::shared_ptr<Bundle> bundle) { add(std::move(bundle), 0); }
    /// Keeps a bundle that a component of `requester` has downloaded. Throws BundleError when
    /// refusalFor() finds a reason.
    void add(std::shared_ptr<Bundle> bundle, const SceneObject& requester);
    /// Why a bundle that a component of `requester` asks for may not be loaded; empty if it may.
    std::string refusalFor(const SceneObject& requester);

    /// Destroys every object made from them. Their templates can make no more.
    void unloadAll();
    /// Of those in use.
    std::size_t size();

private:
    struct Loaded {
        std::shared_ptr<Bundle> bundle;
        int nesting;
    };

    void add(std::shared_ptr<Bundle> bundle, int nesting);
    /// Of a bundle that a component of the object would load.
    int nestingFor(const SceneObject& requester) const;
    void letGoOfUnused();

    std::vector<Loaded> bundles_;
};

}  // namespace lumenstage
