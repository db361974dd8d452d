#pragma once

#include <memory>

#include "lumenstage/scene/objects/scene_object.h"
#include "lumenstage/scene/types/reader.h"

namespace lumenstage {

/// An authored object, with all below it, of which copies can be made while its bundle is loaded.
/// Each copy is read afresh from the description, so its references lead to its own parts and its
/// state starts from the authored values.
class ObjectTemplate : public Asset {
public:
    static constexpr char kSection[] = "templates";
    /// Builds a trial copy, so that a template that has loaded cannot fail later.
    static std::shared_ptr<ObjectTemplate> load(const Reader& reference);

    explicit ObjectTemplate(const Reader& definition);

    /// A copy that is not in the scene yet: adjust it, then hand it to Scene::add.
    std::unique_ptr<SceneObject> build() const;
    /// A copy under `parent`, or at the scene's root, with its authored local pose.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;
    /// The objects and components of a copy.
    std::size_t partCount() const { return partCount_; }

private:
    std::weak_ptr<Bundle> bundle_;
    Reader definition_;
    std::size_t partCount_ = 0;
};

}  // namespace lumenstage
