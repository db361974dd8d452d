/*
 * Each entity shares a slot holding its address with its handles; clearing it on destruction
 * empties them all.
 */
#include "lumenstage/scene/objects/handle.h"

#include <atomic>

namespace lumenstage {

Entity::Entity() : anchor_(std::make_shared<Entity*>(this)) {
    static std::atomic<std::uint64_t> lastId = 0;
    id_ = ++lastId;
}

Entity::~Entity() {
    *anchor_ = nullptr;
}

}  // namespace lumenstage
