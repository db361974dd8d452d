/*
 * Lists the painters in the order in which they run in each frame.
 */
#include "lumenstage/device/canvas/canvas_painter.h"
#include "lumenstage/device/render/painter.h"
#include "lumenstage/device/render/world_painters.h"

namespace lumenstage {

std::vector<std::unique_ptr<Painter>> makePainters(Stage& stage) {
    std::vector<std::unique_ptr<Painter>> painters;
    // The view goes first because it sets the ambient light, which the surface models shown after
    // it read from the stage in the same frame.
    painters.push_back(makeViewPainter(stage));
    painters.push_back(makeLightPainter(stage));
    painters.push_back(makeMeshPainter(stage));
    painters.push_back(makeLinePainter(stage));
    painters.push_back(makeParticlePainter(stage));
    painters.push_back(makeTrailPainter(stage));
    painters.push_back(makeProjectorPainter(stage));
    painters.push_back(makeCanvasPainter(stage));
    return painters;
}

}  // namespace lumenstage
