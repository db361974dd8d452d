#pragma once

#include <memory>

#include "lumenstage/device/render/painter.h"

namespace lumenstage {

/// Draws every canvas as a tree of items that mirrors its objects: screen canvases in the stage's
/// overlay, and world canvases in its world.
std::unique_ptr<Painter> makeCanvasPainter(Stage& stage);

}  // namespace lumenstage
