#pragma once

#include "lumenstage/device/render/painter.h"

namespace lumenstage {

/// The camera, the background and the ambient light.
std::unique_ptr<Painter> makeViewPainter(Stage& stage);
std::unique_ptr<Painter> makeLightPainter(Stage& stage);
std::unique_ptr<Painter> makeMeshPainter(Stage& stage);
std::unique_ptr<Painter> makeLinePainter(Stage& stage);

}  // namespace lumenstage
