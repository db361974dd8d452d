#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

/// The classes that a bundle may name: components and state behaviours. Each folder of them has one
/// `register...(Registry&)` function. A registry is filled once and outlives the scenes that use
/// it.
class Registry {
public:
    struct Entry {
        std::string_view name;
        const TypeInfo* type;
        std::unique_ptr<Entity> (*create)();
    };

    template <class T>
    Registry& add(std::string_view name) {
        const auto create = []() -> std::unique_ptr<Entity> {
            return std::unique_ptr<Entity>(new T());
        };
        return add(typeid(T), {name, &lumenstage::typeOf<T>(), create});
    }

    const std::map<std::string_view, Entry>& entries() const { return byName_; }

    /// The declarations of an object, or of the class of a component. A component that is not
    /// registered has those of Component.
    const TypeInfo& typeOf(const Entity& entity) const;
    /// Empty for a class that is not registered.
    std::string_view nameOf(const Entity& entity) const;

    /// Makes what `{"type": "Name", ...}` names, which must be a T, without reading its fields.
    template <class T>
    std::unique_ptr<T> create(const Reader& reader) const {
        std::unique_ptr<Entity> entity = entryFor(reader).create();
        if (!dynamic_cast<T*>(entity.get())) {
            reader["type"].fail("this is not a " + classNameOf(typeid(T)));
        }
        return std::unique_ptr<T>(static_cast<T*>(entity.release()));
    }

    /// Reads the fields of what create() has made from the same reader.
    void fill(Entity& entity, const Reader& reader) const;

private:
    Registry& add(const std::type_info& type, const Entry& entry);
    const Entry& entryFor(const Reader& reader) const;

    std::map<std::string_view, Entry> byName_;
    std::map<std::type_index, Entry> byClass_;
};

}  // namespace lumenstage
