/*
 * Adds the publisher and the subscriber of channels to the registry under their type names.
 */
#include "lumenstage/components/events/register.h"

#include "lumenstage/components/events/channels.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerEvents(Registry& registry) {
    registry.add<NCPublisher>("NCPublisher").add<NCSubscriber>("NCSubscriber");
}

}  // namespace lumenstage
