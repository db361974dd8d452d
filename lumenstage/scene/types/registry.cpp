/*
 * Keeps the registered classes in two maps that add() fills together. An authored name leads to an
 * entry when a bundle is read, and the runtime class leads to one when an entity already exists.
 * create() and fill() both go through entryFor(), so they must get the same reader for the fields
 * to match the object made.
 */
#include "lumenstage/scene/types/registry.h"

#include <stdexcept>

namespace lumenstage {

const TypeInfo& Registry::typeOf(const Entity& entity) const {
    static const TypeInfo kNothing;
    if (const auto found = byClass_.find(typeid(entity)); found != byClass_.end()) {
        return *found->second.type;
    }
    if (dynamic_cast<const SceneObject*>(&entity)) {
        return lumenstage::typeOf<SceneObject>();
    }
    return dynamic_cast<const Component*>(&entity) ? lumenstage::typeOf<Component>() : kNothing;
}

std::string_view Registry::nameOf(const Entity& entity) const {
    const auto found = byClass_.find(typeid(entity));
    return found == byClass_.end() ? std::string_view() : found->second.name;
}

void Registry::fill(Entity& entity, const Reader& reader) const {
    const TypeInfo& type = *entryFor(reader).type;
    // "type" is let through because it chooses the class and need not be a field.
    type.read(type.fromEntity(entity), reader, {"type"});
}

Registry& Registry::add(const std::type_info& type, const Entry& entry) {
    if (!byName_.emplace(entry.name, entry).second) {
        throw std::logic_error(std::string(entry.name) + " is registered twice");
    }
    // emplace() keeps an existing entry, so a class added under two names is reported by nameOf()
    // under the first.
    byClass_.emplace(type, entry);
    return *this;
}

const Registry::Entry& Registry::entryFor(const Reader& reader) const {
    const Reader name = reader["type"];
    const auto found = byName_.find(name.asText());
    if (found == byName_.end()) {
        name.fail("there is no type \"" + name.asText() + "\"");
    }
    return found->second;
}

}  // namespace lumenstage
