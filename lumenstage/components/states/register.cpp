/*
 * Enters the state behaviours and their related components in a registry, each under a fixed name.
 */
#include "lumenstage/components/states/register.h"

#include "lumenstage/components/states/action_callers.h"
#include "lumenstage/components/states/parameter_setters.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerStates(Registry& registry) {
    // Plain components such as AnimatorParameterCaller go through the same add as the state
    // behaviours, so one chain serves both kinds.
    registry.add<ActionBankCaller>("ActionBankCaller")
        .add<ActionBankCallerFixed>("ActionBankCallerFixed")
        .add<ActionDictionaryCaller>("ActionDictionaryCaller")
        .add<ActionListCaller>("ActionListCaller")
        .add<AnimExitTimeSetter>("AnimExitTimeSetter")
        .add<AnimatorParameterCaller>("AnimatorParameterCaller")
        .add<StateRandomizer>("StateRandomizer")
        .add<TriggerSetter>("TriggerSetter");
}

}  // namespace lumenstage
