#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "lumenstage/scene/objects/component.h"
#include "lumenstage/scene/objects/transform.h"

namespace lumenstage {

/// Whether a search also enters objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludingInactive };

/// A named node of the scene's hierarchy. It owns its transform, components and children.
///
/// An object that has not been added to the scene yet is inactive: it can be put together in peace
/// and wakes as a whole when Scene::add takes it.
class SceneObject final : public Entity {
public:
    /// Deeper hierarchies are refused, so that walking one by recursion is safe.
    static constexpr int kMaxDepth = 256;

    SceneObject(Scene& scene, std::string name);
    static void describe(ComponentType<SceneObject>& type);

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Destroys the object and all below it at the end of the frame.
    void destroy();

    /// Null for an object at the scene's root.
    SceneObject* parent() const;
    /// Do not activate, add or move objects while walking this list; walk descendants() instead.
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    /// Throws OutOfRangeError.
    SceneObject& child(int index) const { return *at(children_, index); }
    /// This object and all below it in hierarchy order: each object before its children.
    std::vector<SceneObject*> descendants(Search search = Search::ActiveOnly);
    SceneObject& addChild(std::unique_ptr<SceneObject> child);
    /// Moves an object of the scene, keeping its local pose. Null means the scene's root.
    void setParent(SceneObject* parent);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// On an active object the component wakes before this returns.
    Component& add(std::unique_ptr<Component> component);
    template <class T>
    T& add() {
        return static_cast<T&>(add(std::make_unique<T>()));
    }

    /// Of the components that match, the one at `index` counting from 0; null when the index is
    /// negative or there are not so many.
    template <class Matches>
    Component* nthComponent(int index, Matches matches) const {
        if (index < 0) {
            return nullptr;
        }
        for (const auto& component : components_) {
            if (!matches(*component)) {
                continue;
            }
            if (index == 0) {
                return component.get();
            }
            --index;
        }
        return nullptr;
    }

    /// The object's first component that is a T, enabled or not; null when it has none.
    template <class T>
    T* find() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// As find(), but throws MissingObjectError.
    template <class T>
    T& get() const {
        T* component = find<T>();
        if (!component) {
            throwMissing(typeid(T));
        }
        return *component;
    }

    template <class T>
    T& findOrAdd() {
        T* component = find<T>();
        return component ? *component : add<T>();
    }

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        appendTo(found);
        return found;
    }

    /// The first T on this object or below it, in hierarchy order.
    template <class T>
    T* findInChildren(Search search = Search::ActiveOnly) const {
        if (!isSearched(search)) {
            return nullptr;
        }
        T* found = find<T>();
        for (std::size_t index = 0; !found && index < children_.size(); ++index) {
            found = children_[index]->findInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<T*> findAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (const SceneObject* object : descendants(search)) {
            object->appendTo(found);
        }
        return found;
    }

    /// The nearest T on this object or above it.
    template <class T>
    T* findInParents() const {
        T* found = find<T>();
        return found || !parent() ? found : parent()->findInParents<T>();
    }

    /// Whether Scene::unload spares this root object.
    bool survivesSceneChanges = false;

private:
    friend class Lifecycle;
    friend class Scene;

    template <class T>
    void appendTo(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    bool isSearched(Search search) const {
        return activeInHierarchy_ || search == Search::IncludingInactive;
    }
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    void collect(std::vector<SceneObject*>& objects, Search search);
    void checkRoomFor(const SceneObject& child) const;
    int height() const;
    std::unique_ptr<SceneObject> detach();

    Scene& scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool retired_ = false;
    SceneObject* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace lumenstage
