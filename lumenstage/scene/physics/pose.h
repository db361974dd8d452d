#pragma once

#include <string>

#include "lumenstage/scene/errors.h"
#include "lumenstage/scene/math/vectors.h"

namespace lumenstage {

/// Physics knows nothing longer or farther from the origin than this, which keeps its arithmetic
/// finite whatever a bundle says.
inline constexpr float kPhysicsReach = 1e6F;

/// A velocity or an acceleration, held within that limit. Throws SceneError if it is not finite.
inline Vec3 withinReach(Vec3 vector, const char* what) {
    if (!isFinite(vector)) {
        throw SceneError(std::string("The new ") + what + " is not finite");
    }
    return glm::clamp(vector, -kPhysicsReach, kPhysicsReach);
}

/// A place and a bearing without scale, which is all that a rigid shape can have.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool isWithinReach() const { return glm::length(position) <= kPhysicsReach; }

    Pose relativeTo(const Pose& parent) const {
        const Quat back = glm::conjugate(parent.rotation);
        return {back * (position - parent.position), back * rotation};
    }
};

}  // namespace lumenstage
