#pragma once

#include <string_view>

#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

class Scene;

/// Everything that the start-up scene and downloaded bundles may name.
const Registry& runtimeRegistry();

/// Puts the first template of the start-up bundle, given as the bytes of its ZIP, into the scene.
/// It starts with the next frame. Throws BundleError.
void startRuntime(Scene& scene, std::string_view startupBundle);

}  // namespace lumenstage
