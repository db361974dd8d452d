/*
 * Turns a description from a bundle into scene objects. Loading builds one copy only to count its
 * parts and then drops it. Building reads the same description again, and instantiating adds that
 * result to the scene.
 */
#include "lumenstage/scene/bundles/object_template.h"

#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/bundles/object_builder.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {

std::shared_ptr<ObjectTemplate> ObjectTemplate::load(const Reader& reference) {
    // A text is a name to look up in its bundle; anything else is taken as the description itself.
    const Reader definition =
        reference.isText() ? reference.bundle().templateNamed(reference) : reference;
    const std::unique_ptr<SceneObject> trial = buildObject(definition);
    auto made = std::make_shared<ObjectTemplate>(definition);
    for (const SceneObject* object : trial->descendants(Search::IncludingInactive)) {
        // An object with two components adds 3.
        made->partCount_ += 1 + object->components().size();
    }
    return made;
}

ObjectTemplate::ObjectTemplate(const Reader& definition)
    : bundle_(definition.bundle().weak_from_this()), definition_(definition) {}

std::unique_ptr<SceneObject> ObjectTemplate::build() const {
    const std::shared_ptr<Bundle> bundle = bundle_.lock();
    if (!bundle || bundle->isUnloaded()) {
        throw MissingObjectError("the bundle of \"" + name + "\" has been unloaded");
    }
    std::unique_ptr<SceneObject> copy = buildObject(definition_);
    bundle->rememberInstance(*copy);
    return copy;
}

SceneObject& ObjectTemplate::instantiate(SceneObject* parent) const {
    std::unique_ptr<SceneObject> copy = build();
    // Taken before the move below, which leaves `copy` empty.
    Scene& scene = copy->scene();
    return scene.add(std::move(copy), parent);
}

}  // namespace lumenstage
