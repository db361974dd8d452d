/*
 * Keeps the tree of objects, in which each node owns its children and components and points back
 * to its parent. Changes of structure or activity are first written into the tree and then passed
 * to the scene's Lifecycle, which makes the calls that follow from them. Adding and moving share
 * one check against cycles and excessive depth, made before the tree is touched.
 */
#include "lumenstage/scene/objects/scene_object.h"

#include <algorithm>

#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/objects/layers.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

void SceneObject::describe(ComponentType<SceneObject>& type) {
    type.property("active", &SceneObject::activeSelf, &SceneObject::setActive)
        .property(
            "position", +[](const SceneObject& self) { return self.transform_.localPosition(); },
            +[](SceneObject& self, Vec3 position) { self.transform_.setLocalPosition(position); })
        .property(
            "rotation",
            +[](const SceneObject& self) { return eulerAnglesOf(self.transform_.localRotation()); },
            +[](SceneObject& self, Vec3 degrees) {
                // Only the quaternion is kept, so the angles read back may differ from those
                // written and still mean the same turn.
                self.transform_.setLocalRotation(rotationFromEuler(degrees));
            })
        .property(
            "scale", +[](const SceneObject& self) { return self.transform_.localScale(); },
            +[](SceneObject& self, Vec3 scale) { self.transform_.setLocalScale(scale); })
        .custom(
            "layer",
            +[](SceneObject& self, const Reader& layer) { self.layer_ = readLayer(layer); })
        .operation("SetActive", &SceneObject::setActive);
}

void SceneObject::setLayer(int layer) {
    // LayerMask counts modulo 32, so a layer 32 would pass there for layer 0.
    if (layer < 0 || layer >= kLayerCount) {
        throw OutOfRangeError(layer, kLayerCount);
    }
    layer_ = layer;
}

void SceneObject::setActive(bool active) {
    // The wish is kept even below an inactive parent. It then changes nothing yet, and counts once
    // the parent becomes active.
    activeSelf_ = active;
    scene_.lifecycle().settle(*this);
}

void SceneObject::destroy() {
    scene_.lifecycle().destroyLater(*this);
}

SceneObject* SceneObject::parent() const {
    // The scene's own root stays hidden from callers; code that must reach it uses parent_.
    return parent_ == &scene_.root() ? nullptr : parent_;
}

std::vector<SceneObject*> SceneObject::descendants(Search search) {
    std::vector<SceneObject*> objects;
    collect(objects, search);
    return objects;
}

SceneObject& SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    checkRoomFor(*child);
    SceneObject& added = *children_.emplace_back(std::move(child));
    // Must precede settle(), which derives the activity from the parent.
    added.parent_ = this;
    // The world pose now depends on another parent, so cached ones in the whole subtree are out of
    // date.
    added.transform_.markMoved();
    scene_.lifecycle().settle(added);
    return added;
}

void SceneObject::setParent(SceneObject* parent) {
    SceneObject& newParent = parent ? *parent : scene_.root();
    // Checked before detach(): a refusal afterwards would destroy the object along with the
    // pointer that holds it.
    newParent.checkRoomFor(*this);
    // detach() leaves activeInHierarchy_ alone. A move between two active parents therefore shows
    // settle() no difference, and no component is disabled or enabled.
    newParent.addChild(detach());
}

Component& SceneObject::add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // settle() asks the component for its object, so this comes first.
    added.object_ = this;
    scene_.lifecycle().settle(added);
    return added;
}

void SceneObject::throwMissing(const std::type_info& type) const {
    throw MissingObjectError("\"" + name_ + "\" has no " + classNameOf(type));
}

void SceneObject::collect(std::vector<SceneObject*>& objects, Search search) {
    // An inactive object hides its whole subtree from an ActiveOnly search.
    if (!isSearched(search)) {
        return;
    }
    objects.push_back(this);
    for (const auto& child : children_) {
        child->collect(objects, search);
    }
}

void SceneObject::checkRoomFor(const SceneObject& child) const {
    // Counts the child's own levels plus those from here to the top, the scene's root included: a
    // child of height 2 put under an object at the root gives 2 + 2 = 4. The same walk finds a
    // cycle when it meets the child.
    int depth = child.height();
    for (const SceneObject* above = this; above; above = above->parent_, ++depth) {
        if (above == &child) {
            throw SceneError("\"" + child.name_ + "\" cannot be put inside itself");
        }
    }
    if (depth > kMaxDepth) {
        throw SceneError("\"" + child.name_ + "\" would be nested too deeply");
    }
}

int SceneObject::height() const {
    int below = 0;
    for (const auto& child : children_) {
        below = std::max(below, child->height());
    }
    return below + 1;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& siblings = required(parent_, "the object is not in the scene").children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Taken out before the erase, which would otherwise destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

}  // namespace lumenstage
