/*
 * Adds the logic components to the registry, each under a text name. The name is given apart from
 * the type, so renaming a class does not change the name it is registered under, and a new
 * component needs its own line here.
 */
#include "lumenstage/components/logic/register.h"

#include "lumenstage/components/logic/converter_action.h"
#include "lumenstage/components/logic/gate_action.h"
#include "lumenstage/components/logic/lifecycle_actions.h"
#include "lumenstage/components/logic/timed_actions.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerLogic(Registry& registry) {
    registry.add<AwakeAction>("AwakeAction")
        .add<ConverterAction>("ConverterAction")
        .add<DeviceDependentAction>("DeviceDependentAction")
        .add<EnableAction>("EnableAction")
        .add<FirstTimeAction>("FirstTimeAction")
        .add<GateAction>("GateAction")
        .add<RepeatingAction>("RepeatingAction")
        .add<StagebehaviorAction>("StagebehaviorAction");
}

}  // namespace lumenstage
