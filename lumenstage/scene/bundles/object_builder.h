#pragma once

#include <memory>
#include <memory_resource>
#include <string_view>
#include <unordered_map>

#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

/// The objects of one copy of a template, by the names that references use.
class ObjectNames {
public:
    /// Names that are not in this table are looked up in `fallback`.
    explicit ObjectNames(const ObjectNames* fallback = nullptr) : fallback_(fallback) {}

    /// `name` must outlive this table.
    void add(std::string_view name, SceneObject& object);
    /// Fails for a name that no object has, or that several have.
    SceneObject& resolve(const Reader& name) const;

private:
    const ObjectNames* fallback_;
    /// Keeps the table together in memory, and out from between the objects.
    std::pmr::monotonic_buffer_resource arena_;
    /// Null where a name is ambiguous.
    std::pmr::unordered_map<std::string_view, SceneObject*> objects_{&arena_};
};

/// Makes the object that `definition` describes, outside the scene, so that nothing in it wakes.
std::unique_ptr<SceneObject> buildObject(const Reader& definition);

}  // namespace lumenstage
