#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "lumenstage/scene/math/vectors.h"

class QQuick3DObject;
class QQuick3DTextureData;

namespace lumenstage {

class Component;
struct Texture;

/// For each channel, what the map of a textured surface's glow holds where its picture holds each
/// level.
using GlowLevels = std::array<std::array<std::uint8_t, 256>, 3>;

/// What a textured surface gives off is its own glow, which the picture leaves alone, and what it
/// reflects, which the picture colours. Qt has one factor and one map for both, and multiplies
/// them, so each texel of the map holds its share of `emission + reflection`, the factor. Both are
/// in linear light. The map changes with the reflection, and so with the ambient light and the
/// surface's colour, unless the levels come out the same.
GlowLevels glowLevels(Vec3 emission, Vec3 reflection);

/// The maps of the glow of textured surfaces: one for each picture and levels, however many
/// surfaces show it. Each is charged to Holding::GlowMapBytes while a surface shows it.
///
/// Qt keeps what it was given of a map until the view goes, however soon the map itself does. So
/// the maps' pictures are never destroyed: when no surface shows a map any more, its picture is
/// emptied and kept for the next map. Main thread only.
class GlowMaps {
public:
    /// The maps' pictures belong to `world`, which must hold them for as long as it shows them.
    explicit GlowMaps(QQuick3DObject& world);
    ~GlowMaps();

    /// Null past the reader's limit, which the log then says once, naming `owner`.
    std::shared_ptr<QQuick3DTextureData> mapOf(const std::shared_ptr<Texture>& texture,
                                               const GlowLevels& levels, const Component& owner);

private:
    struct Map;
    struct Pool;

    std::shared_ptr<Pool> pool_;
};

}  // namespace lumenstage
