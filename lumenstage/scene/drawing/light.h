#pragma once

#include <array>

#include "lumenstage/scene/math/vectors.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Directional and spot lights shine along their object's forward axis.
class Light : public Component {
public:
    enum class Kind { Directional, Point, Spot };
    friend constexpr auto namesOf(Kind) { return std::array{"Directional", "Point", "Spot"}; }

    static void describe(ComponentType<Light>& type);

    Kind kind = Kind::Directional;
    Color color{1};
    float intensity = 1;
    /// How far a point or spot light reaches.
    float range = 10;
    /// The full width of a spot light's cone, in degrees.
    float spotAngle = 30;
};

/// The light that falls on everything alike: `scene.shared<AmbientLight>()`.
struct AmbientLight {
    Color color{0.4F, 0.4F, 0.4F, 1};
};

}  // namespace lumenstage
