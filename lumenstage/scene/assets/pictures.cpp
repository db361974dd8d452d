/*
 * Decodes textures through the bundle and cuts sprites out of them. A sprite starts out covering
 * its whole texture, and a record then overrides what it names, before the rectangle is checked.
 */
#include "lumenstage/scene/assets/pictures.h"

#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

std::shared_ptr<Texture> Texture::load(const Reader& path) {
    return path.bundle().decodePicture(*path.asFile());
}

std::shared_ptr<Sprite> Sprite::load(const Reader& definition) {
    const Reader picture = definition.isRecord() ? definition["texture"] : definition;
    auto sprite = covering(read<std::shared_ptr<Texture>>(picture), Vec2(0.5F));
    if (definition.isRecord()) {
        readInto(definition, *sprite);
    }
    const Vec2 whole = sprite->texture->size();
    const Vec2 corner = sprite->origin + sprite->size;
    // On a texture 100 wide, an origin of 80 and a size of 30 give a corner of 110, which clamping
    // moves to 100, so the sprite is refused. A negative size fails too, as its corner lies before
    // the origin.
    if (glm::clamp(sprite->origin, Vec2(0), whole) != sprite->origin ||
        glm::clamp(corner, sprite->origin, whole) != corner) {
        definition.fail("the sprite does not lie within its texture");
    }
    return sprite;
}

void Sprite::describe(RecordType<Sprite>& type) {
    type.field("texture", &Sprite::texture)
        .field("origin", &Sprite::origin)
        .field("size", &Sprite::size)
        .field("pivot", &Sprite::pivot)
        .field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::covering(std::shared_ptr<Texture> texture, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // The size has to be read before the pointer is moved away.
    sprite->size = required(texture, "a sprite needs a texture").size();
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace lumenstage
