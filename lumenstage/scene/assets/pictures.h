#pragma once

#include <memory>
#include <utility>

#include "lumenstage/scene/assets/asset.h"
#include "lumenstage/scene/math/vectors.h"
#include "lumenstage/scene/platform/picture_decoder.h"
#include "lumenstage/scene/types/fwd.h"

namespace lumenstage {

/// A decoded picture. It never changes, so whoever draws it may keep a copy.
struct Texture : Asset {
    static constexpr char kSection[] = "textures";
    static std::shared_ptr<Texture> load(const Reader& path);

    explicit Texture(Bitmap decoded) : bitmap(std::move(decoded)) {}

    Vec2 size() const { return {bitmap.width, bitmap.height}; }

    const Bitmap bitmap;
};

/// A rectangle of a texture, for the canvas. Authored as a picture's path or as a record.
struct Sprite : Asset {
    static constexpr char kSection[] = "sprites";
    static std::shared_ptr<Sprite> load(const Reader& definition);
    static void describe(RecordType<Sprite>& type);

    static std::shared_ptr<Sprite> covering(std::shared_ptr<Texture> texture, Vec2 pivot);

    /// Never null.
    std::shared_ptr<Texture> texture;
    /// In pixels from the texture's bottom left, and within it.
    Vec2 origin{0};
    Vec2 size{0};
    /// As a fraction of the size.
    Vec2 pivot{0.5F};
    float pixelsPerUnit = 100;
};

}  // namespace lumenstage
