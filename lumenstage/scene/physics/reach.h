#pragma once

#include <string>

#include "lumenstage/scene/errors.h"
#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

/// Physics knows nothing longer or farther from the origin than this, which keeps its arithmetic
/// finite whatever a bundle says.
inline constexpr float kPhysicsReach = 1e6F;

/// A velocity or an acceleration, held within that limit. Throws SceneError if it is not finite.
inline Vec3 heldWithinReach(Vec3 vector, const char* what) {
    if (!isFinite(vector)) {
        throw SceneError(std::string("The new ") + what + " is not finite");
    }
    return glm::clamp(vector, -kPhysicsReach, kPhysicsReach);
}

inline bool isWithinReach(Vec3 point) {
    return glm::length(point) <= kPhysicsReach;
}

}  // namespace lumenstage
