/*
 * Declares factories that hand out painters as plain Painter pointers, which keeps the concrete
 * classes from callers; the stage must outlive the view painter, which refers to it.
 */
#pragma once

#include "lumenstage/device/render/painter.h"

namespace lumenstage {

/// The camera, the background and the ambient light.
std::unique_ptr<Painter> makeViewPainter(Stage& stage);
std::unique_ptr<Painter> makeLightPainter(Stage& stage);
std::unique_ptr<Painter> makeMeshPainter(Stage& stage);
std::unique_ptr<Painter> makeLinePainter(Stage& stage);
std::unique_ptr<Painter> makeParticlePainter(Stage& stage);
std::unique_ptr<Painter> makeTrailPainter(Stage& stage);
std::unique_ptr<Painter> makeProjectorPainter(Stage& stage);

}  // namespace lumenstage
