/*
 * Adds the trigger components to the registry, each under its class name. SwipeAction is left out
 * because it is abstract: only its two subclasses can be created. NCTriggeredStagebehaviour is
 * likewise just a base, with a protected constructor.
 */
#include "lumenstage/components/triggers/register.h"

#include "lumenstage/components/triggers/collider_triggers.h"
#include "lumenstage/components/triggers/input_triggers.h"
#include "lumenstage/components/triggers/viewer_triggers.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerTriggers(Registry& registry) {
    registry.add<ColliderAction>("ColliderAction")
        .add<ColliderActionClosestPoint>("ColliderActionClosestPoint")
        .add<ConecastingAction>("ConecastingAction")
        .add<KeyListenerAction>("KeyListenerAction")
        .add<ProximityAction>("ProximityAction")
        .add<ScreenSpaceSwipeAction>("ScreenSpaceSwipeAction")
        .add<TapAction>("TapAction")
        .add<TransformsSwipeAction>("TransformsSwipeAction");
}

}  // namespace lumenstage
