#pragma once

#include <optional>

#include "lumenstage/scene/platform/picture_decoder.h"

class QVideoFrame;

namespace lumenstage {

/// None for a frame that cannot be read.
///
/// What decoders usually give is converted here. Qt's own conversion draws with a graphics context
/// of its own, which can spoil the textures of a window that is drawn on the same thread.
std::optional<Bitmap> bitmapOf(QVideoFrame frame);

}  // namespace lumenstage
