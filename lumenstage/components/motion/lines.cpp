/*
 * Feeds points to line renderers, and only when something has changed. LiveLineRenderer watches
 * the changed flags of its nodes and joins their positions in list order, while CircleGenerator
 * compares its resolution with the one it last handled. Two of the fields on LiveLineRenderer are
 * one-shot requests that update takes up and clears.
 */
#include "lumenstage/components/motion/lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void LiveLineRenderer::describe(ComponentType<LiveLineRenderer>& type) {
    type.field("lr", &LiveLineRenderer::lr)
        .field("Nodes", &LiveLineRenderer::Nodes)
        .field("PopulateFromChildren", &LiveLineRenderer::PopulateFromChildren)
        .field("ManualRedraw", &LiveLineRenderer::ManualRedraw)
        .operation("RedrawLine", &LiveLineRenderer::RedrawLine)
        .operation("PopulateNodesFromChildren", &LiveLineRenderer::PopulateNodesFromChildren);
}

std::string LiveLineRenderer::GetComments() const {
    return "Needs a line renderer in world space. Keeps a continuous line drawn between its Nodes, "
           "in order, as they move. To avoid needless redraws it clears the nodes' changed flags "
           "after each redraw.";
}

void LiveLineRenderer::update() {
    // A moved node is dealt with first and ends the update, so a pending populate or manual
    // request waits for a frame in which no node has moved.
    if (std::ranges::any_of(Nodes, [](const auto& node) { return node->transform().hasChanged; })) {
        redrawAndClearFlags();
        return;
    }
    if (std::exchange(PopulateFromChildren, false)) {
        // This redraws but leaves the flags alone, so children whose flag is set cause one more
        // redraw on the next update, which then clears them.
        PopulateNodesFromChildren();
    }
    if (std::exchange(ManualRedraw, false)) {
        redrawAndClearFlags();
    }
}

void LiveLineRenderer::RedrawLine() {
    scene().log().info("redraw");
    // Looked up on the first redraw if none was assigned, and kept from then on.
    if (!lr) {
        lr = object().get<LineRenderer>();
    }
    std::vector<Vec3> points;
    points.reserve(Nodes.size());
    for (const Handle<SceneObject>& node : Nodes) {
        points.push_back(node->transform().position());
    }
    lr->setPoints(std::move(points));
}

void LiveLineRenderer::PopulateNodesFromChildren() {
    Nodes.clear();
    for (const auto& child : object().children()) {
        Nodes.emplace_back(*child);
    }
    RedrawLine();
}

void LiveLineRenderer::redrawAndClearFlags() {
    RedrawLine();
    // Cleared only after the positions have been read. The flag lives on the node's transform, so
    // any other reader of it sees it cleared too.
    for (const Handle<SceneObject>& node : Nodes) {
        node->transform().hasChanged = false;
    }
}

void CircleGenerator::describe(ComponentType<CircleGenerator>& type) {
    type.field("resolution", &CircleGenerator::resolution);
}

void CircleGenerator::update() {
    if (resolution != prev_) {
        drawCircle();
        // Stored even when drawCircle refuses the value, so a bad resolution warns once and not on
        // every frame.
        prev_ = resolution;
    }
}

void CircleGenerator::drawCircle() const {
    // Zero is allowed and gives an empty line. A refused value leaves the earlier circle in place.
    if (resolution < 0 || resolution > kMostLinePoints) {
        scene().log().warning("CircleGenerator on \"" + object().name() +
                              "\": a circle cannot have " + std::to_string(resolution) + " points");
        return;
    }
    std::vector<Vec3> points;
    for (int index = 0; index < resolution; ++index) {
        // Spreads the points evenly over a circle of radius 1 in the XZ plane. A resolution of 4
        // gives (1, 0, 0), (0, 0, 1), (-1, 0, 0) and (0, 0, -1), up to rounding. The first point
        // is not repeated at the end.
        const double angle = 2 * std::numbers::pi * index / resolution;
        points.emplace_back(std::cos(angle), 0, std::sin(angle));
    }
    object().get<LineRenderer>().setPoints(std::move(points));
}

}  // namespace lumenstage
