#pragma once

#include <memory>
#include <vector>

#include "lumenstage/scene/assets/material.h"
#include "lumenstage/scene/assets/mesh.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Something that is drawn in the world while it is enabled and its layer is seen by the camera.
class Renderer : public Component {
public:
    static void describe(ComponentType<Renderer>& type);

    virtual Bounds worldBounds() const = 0;

    /// Without one, a default Material is drawn.
    std::shared_ptr<Material> material;
    /// Multiplies the material's colour for this object alone.
    Color tint{1};
};

class MeshRenderer : public Renderer {
public:
    static void describe(ComponentType<MeshRenderer>& type);

    Bounds worldBounds() const override;

    std::shared_ptr<Mesh> mesh;
};

/// A line of even width through a list of points.
class LineRenderer : public Renderer {
public:
    static void describe(ComponentType<LineRenderer>& type);

    Bounds worldBounds() const override;

    const std::vector<Vec3>& points() const { return points_; }
    /// Throws SceneError, and changes nothing, if a point is not finite. Changes nothing either,
    /// past the reader's limit on the points of all lines; the log says so once.
    void setPoints(std::vector<Vec3> points);
    /// Grows with each setPoints().
    std::uint64_t revision() const { return revision_; }

    /// In world units.
    float width = 0.01F;
    /// Whether the points are in the world's space rather than the object's.
    bool useWorldSpace = false;
    /// Joins the last point to the first.
    bool loop = false;

private:
    std::vector<Vec3> points_;
    /// Of Holding::LinePoints, as many as the points.
    Share share_;
    std::uint64_t revision_ = 1;
};

}  // namespace lumenstage
