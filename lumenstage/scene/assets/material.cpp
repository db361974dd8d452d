/*
 * Builds a material from a record, with describe() naming the members that the record may set and
 * the fields they go to.
 */
#include "lumenstage/scene/assets/material.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

std::shared_ptr<Material> Material::load(const Reader& definition) {
    // A name that the bundle defines arrives here as its definition, so a text is a name for which
    // none was found.
    if (definition.isText()) {
        definition.fail("there is no material \"" + definition.asText() + "\"");
    }
    return std::make_shared<Material>(read<Material>(definition));
}

void Material::describe(RecordType<Material>& type) {
    type.field("color", &Material::color)
        .field("texture", &Material::texture)
        .field("tiling", &Material::tiling)
        .field("emission", &Material::emission)
        .field("metallic", &Material::metallic)
        .field("roughness", &Material::roughness)
        .field("unlit", &Material::unlit)
        .field("transparent", &Material::transparent)
        .field("doubleSided", &Material::doubleSided)
        .field("renderQueue", &Material::renderQueue);
}

}  // namespace lumenstage
