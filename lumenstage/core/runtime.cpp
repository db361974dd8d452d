/*
 * Builds the one registry of component types and brings the start-up scene to life from its
 * bundle.
 */
#include "lumenstage/core/runtime.h"

#include "lumenstage/components/register.h"
#include "lumenstage/core/register.h"
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/register.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {
namespace {

/// Kept apart from the downloaded bundles, which the start-up controller unloads.
struct StartupBundle {
    std::shared_ptr<Bundle> bundle;
};

}  // namespace

const Registry& runtimeRegistry() {
    // Built on the first call and shared by later ones, so the reference stays valid.
    static const Registry registry = [] {
        Registry all;
        registerSceneTypes(all);
        registerToolbox(all);
        registerCore(all);
        return all;
    }();
    return registry;
}

void startRuntime(Scene& scene, std::string_view startupBundle) {
    const auto bundle = BundleLoader::load(scene, startupBundle);
    // The scene shares ownership, so the bundle outlives this call.
    scene.shared<StartupBundle>().bundle = bundle;
    bundle->loadTemplate(0)->instantiate();
}

}  // namespace lumenstage
