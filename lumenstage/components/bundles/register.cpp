/*
 * Adds the one component type of this group, AssetBundleSpawner, to a registry.
 */
#include "lumenstage/components/bundles/register.h"

#include "lumenstage/components/bundles/asset_bundle_spawner.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {

void registerBundles(Registry& registry) {
    registry.add<AssetBundleSpawner>("AssetBundleSpawner");
}

}  // namespace lumenstage
