#pragma once

#include <span>
#include <vector>

#include "lumenstage/scene/drawing/renderers.h"

namespace lumenstage {

/// A band that follows its object through the world and thins out to nothing behind it. Disabling
/// it removes what it has left.
class TrailRenderer : public Renderer {
public:
    static void describe(ComponentType<TrailRenderer>& type);

    void Clear();
    /// In the world's space, from the oldest to where the object is now.
    std::span<const Vec3> points() const { return points_; }
    Bounds worldBounds() const override;

    /// How many seconds of game time a point stays.
    float lifetime = 1;
    /// At the object, in world units.
    float width = 0.02F;
    /// How far the object must move to leave a further point.
    float spacing = 0.01F;

private:
    void lateUpdate() override;
    void onDisable() override { Clear(); }

    std::vector<Vec3> points_;
    /// When the object was last at each point.
    std::vector<double> times_;
};

}  // namespace lumenstage
