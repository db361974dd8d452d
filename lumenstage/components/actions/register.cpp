/*
 * Adds the five action component types to a registry, each under its class name. NamedAction and
 * the dictionary's groups are not in the chain because they are records, described through
 * RecordType, and not components.
 */
#include "lumenstage/components/actions/register.h"

#include "lumenstage/components/actions/action_dictionary.h"
#include "lumenstage/components/actions/action_lists.h"
#include "lumenstage/components/actions/reflect_caller.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerActions(Registry& registry) {
    registry.add<ActionBank>("ActionBank")
        .add<ActionList>("ActionList")
        .add<NCActionDictionary>("NCActionDictionary")
        .add<OrderedEventCaller>("OrderedEventCaller")
        .add<ReflectCaller>("ReflectCaller");
}

}  // namespace lumenstage
