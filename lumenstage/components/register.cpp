/*
 * Gathers the registration functions of the component folders into one call. registerToolbox hands
 * the same registry to each in turn, and each folder adds its own components, so no component
 * class is named here.
 */
#include "lumenstage/components/register.h"

#include "lumenstage/components/actions/register.h"
#include "lumenstage/components/base/register.h"
#include "lumenstage/components/bundles/register.h"
#include "lumenstage/components/events/register.h"
#include "lumenstage/components/feeds/register.h"
#include "lumenstage/components/logic/register.h"
#include "lumenstage/components/maps/register.h"
#include "lumenstage/components/motion/register.h"
#include "lumenstage/components/sensors/register.h"
#include "lumenstage/components/settings/register.h"
#include "lumenstage/components/sound/register.h"
#include "lumenstage/components/states/register.h"
#include "lumenstage/components/subtitles/register.h"
#include "lumenstage/components/switching/register.h"
#include "lumenstage/components/text/register.h"
#include "lumenstage/components/toast/register.h"
#include "lumenstage/components/triggers/register.h"
#include "lumenstage/components/ui/register.h"
#include "lumenstage/components/video/register.h"

namespace lumenstage {

// A new folder needs both its include above and a call here; without the call, its components do
// not reach the registry by this way. The calls are kept in alphabetical order, like the includes,
// which makes a gap easy to spot.
void registerToolbox(Registry& registry) {
    registerActions(registry);
    registerBase(registry);
    registerBundles(registry);
    registerEvents(registry);
    registerFeeds(registry);
    registerLogic(registry);
    registerMaps(registry);
    registerMotion(registry);
    registerSensors(registry);
    registerSettings(registry);
    registerSound(registry);
    registerStates(registry);
    registerSubtitles(registry);
    registerSwitching(registry);
    registerText(registry);
    registerToast(registry);
    registerTriggers(registry);
    registerUi(registry);
    registerVideo(registry);
}

}  // namespace lumenstage
