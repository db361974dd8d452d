#include "lumenstage/components/register.h"

#include "lumenstage/components/base/register.h"
#include "lumenstage/components/bundles/register.h"
#include "lumenstage/components/events/register.h"
#include "lumenstage/components/settings/register.h"
#include "lumenstage/components/switching/register.h"
#include "lumenstage/components/video/register.h"

namespace lumenstage {

void registerToolbox(Registry& registry) {
    registerBase(registry);
    registerBundles(registry);
    registerEvents(registry);
    registerVideo(registry);
    registerSettings(registry);
    registerSwitching(registry);
}

}  // namespace lumenstage
