/*
 * Builds, shares and recycles the textures that say how much light each texel of a textured
 * surface gives off. Levels are worked out once per byte value, so turning a picture into its map
 * is one table lookup per channel. The pool watches a map through a weak pointer; when the last
 * holder lets go, the picture shrinks to one texel and waits there for a later map.
 */
#include "lumenstage/device/render/glow_maps.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <glm/gtc/color_space.hpp>

#include <QPointer>
#include <QQuick3DTextureData>

#include "lumenstage/scene/assets/pictures.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {

// With emission 3 and reflection 1 in a channel, level 0 holds 3/4 of the factor, stored in sRGB
// as 225, and level 255 holds all of it, stored as 255.
GlowLevels glowLevels(Vec3 emission, Vec3 reflection) {
    const Vec3 most = emission + reflection;
    GlowLevels levels{};
    for (int level = 0; level < 256; ++level) {
        const float texel = glm::convertSRGBToLinear(Vec3(level / 255.0F)).x;
        // A channel that gives off nothing divides 0 by 0; the mask picks 0 there, so no NaN
        // reaches lround.
        const Vec3 share = glm::convertLinearToSRGB(glm::mix(
            Vec3(0), (emission + reflection * texel) / most, glm::greaterThan(most, Vec3(0))));
        for (int channel = 0; channel < 3; ++channel) {
            levels[channel][level] = std::lround(share[channel] * 255.0F);
        }
    }
    return levels;
}

struct GlowMaps::Pool {
    using Key = std::pair<const Texture*, GlowLevels>;

    QPointer<QQuick3DObject> world;
    std::map<Key, std::weak_ptr<Map>> maps;
    /// Maps that have gone are swept out once the table has doubled since the last sweep.
    std::size_t sizeAfterSweep = 0;
    /// Emptied, for the next maps.
    std::vector<QPointer<QQuick3DTextureData>> idle;
};

struct GlowMaps::Map {
    ~Map() {
        if (picture) {
            picture->setSize({1, 1});
            picture->setTextureData(QByteArray(4, 0));
            pool->idle.push_back(picture);
        }
    }

    // Keeps the idle list alive for the destructor, even if the GlowMaps has gone first.
    std::shared_ptr<Pool> pool;
    /// Held, so that no other texture can take its address while the map is listed.
    std::shared_ptr<Texture> texture;
    Share bytes;
    QPointer<QQuick3DTextureData> picture;
};

GlowMaps::GlowMaps(QQuick3DObject& world) : pool_(std::make_shared<Pool>()) {
    pool_->world = &world;
}

GlowMaps::~GlowMaps() = default;

std::shared_ptr<QQuick3DTextureData> GlowMaps::mapOf(const std::shared_ptr<Texture>& texture,
                                                     const GlowLevels& levels,
                                                     const Component& owner) {
    Pool& pool = *pool_;
    const Pool::Key key{texture.get(), levels};
    if (const auto found = pool.maps.find(key); found != pool.maps.end()) {
        if (const std::shared_ptr<Map> map = found->second.lock()) {
            // The pointer owns the Map, not the picture, so dropping the last one runs ~Map and
            // leaves the picture to the world.
            return {map, map->picture.data()};
        }
    }
    const Bitmap& bitmap = texture->bitmap;
    // Only the owner that causes a map to be made is charged; one that finds it listed has
    // returned above.
    Share bytes = owner.scene().shared<Holdings>().share(Holding::GlowMapBytes, owner);
    if (!pool.world || !bytes.grow(bitmap.pixels.size())) {
        return nullptr;
    }

    QByteArray pixels(static_cast<qsizetype>(bitmap.pixels.size()), Qt::Uninitialized);
    auto* const to = reinterpret_cast<std::uint8_t*>(pixels.data());
    for (std::size_t at = 0; at + 3 < bitmap.pixels.size(); at += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            to[at + channel] = levels[channel][bitmap.pixels[at + channel]];
        }
        to[at + 3] = bitmap.pixels[at + 3];
    }
    QPointer<QQuick3DTextureData> picture;
    // An idle picture is null once the world has destroyed it, so such entries are passed over.
    while (!picture && !pool.idle.empty()) {
        picture = pool.idle.back();
        pool.idle.pop_back();
    }
    if (!picture) {
        picture = new QQuick3DTextureData;
        picture->setParent(pool.world);
        picture->setParentItem(pool.world);
        picture->setFormat(QQuick3DTextureData::RGBA8);
    }
    picture->setSize({bitmap.width, bitmap.height});
    picture->setTextureData(pixels);

    if (pool.maps.size() > 2 * pool.sizeAfterSweep) {
        std::erase_if(pool.maps, [](const auto& entry) { return entry.second.expired(); });
        pool.sizeAfterSweep = pool.maps.size();
    }
    const std::shared_ptr<Map> map(new Map{pool_, texture, std::move(bytes), picture});
    pool.maps[key] = map;
    return {map, picture.data()};
}

}  // namespace lumenstage
