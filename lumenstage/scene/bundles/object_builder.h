#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// The objects of one copy of a template, by the names that references use.
class ObjectNames {
public:
    /// `name` must outlive this table.
    void add(std::string_view name, SceneObject& object);
    /// Fails for a name that no object has, or that several have.
    SceneObject& resolve(const Reader& name) const;

private:
    /// Null where a name is ambiguous.
    std::unordered_map<std::string_view, SceneObject*> objects_;
};

/// Makes the object that `definition` describes, outside the scene, so that nothing in it wakes.
std::unique_ptr<SceneObject> buildObject(const Reader& definition);

}  // namespace lumenstage
