/*
 * Keeps one object per name through a map that the scene shares: each component checks itself
 * against the registered one as it wakes.
 */
#include "lumenstage/components/base/anti_duplicator.h"

#include <map>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

struct Instances {
    std::map<std::string, Handle<AntiDuplicator>> byObjectName;
};

}  // namespace

void AntiDuplicator::describe(ComponentType<AntiDuplicator>& type) {
    type.field("priority", &AntiDuplicator::priority);
}

void AntiDuplicator::wake() {
    // A new name gets an empty handle here. With priority 5 registered, a newcomer of 5 destroys
    // its own object, and one of 6 destroys the other's and takes over the entry.
    Handle<AntiDuplicator>& registered = scene().shared<Instances>().byObjectName[object().name()];
    if (registered && registered->priority >= priority) {
        object().destroy();
        return;
    }
    if (registered) {
        registered->object().destroy();
    }
    registered = this;
}

}  // namespace lumenstage
