#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/drawing/renderers.h"

namespace lumenstage {

/// The most that a bundle may ask of a generated line, whose points all take memory.
inline constexpr int kMostLinePoints = 100'000;

/// Keeps a line running through objects as they move.
class LiveLineRenderer : public NCStageBehaviour {
public:
    static void describe(ComponentType<LiveLineRenderer>& type);
    std::string GetComments() const override;

    void RedrawLine();
    void PopulateNodesFromChildren();

    /// A line in world space. Without one, the object's own is taken.
    Handle<LineRenderer> lr;
    std::vector<Handle<SceneObject>> Nodes;
    // Requests that the next update in which no node has moved takes up and clears.
    bool PopulateFromChildren = false;
    bool ManualRedraw = false;

private:
    void update() override;
    void redrawAndClearFlags();
};

/// Makes its object's line a level circle of radius 1.
class CircleGenerator : public Component {
public:
    static void describe(ComponentType<CircleGenerator>& type);

    /// The number of points.
    int resolution = 0;

private:
    void update() override;
    void drawCircle() const;

    int prev_ = 0;
};

}  // namespace lumenstage
