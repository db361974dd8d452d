/*
 * Reads layers and layer masks from authored data, where a layer may be a name or a number. Both
 * forms end in readLayer(), which checks the range.
 */
#include "lumenstage/scene/objects/layers.h"

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/reader.h"

namespace lumenstage {

void LayerMask::readFrom(const Reader& reader) {
    if (!reader.isList()) {
        // A lone number is the mask itself: 5 sets bits 0 and 2, not layer 5.
        bits = static_cast<std::uint32_t>(reader.asInt());
        return;
    }
    bits = 0;
    for (const Reader& layer : reader.elements()) {
        bits |= of(readLayer(layer)).bits;
    }
}

int LayerNames::numberOf(std::string_view name) const {
    const auto found = numbers_.find(name);
    // An unknown name gives -1, which readLayer() then rejects.
    return found == numbers_.end() ? -1 : found->second;
}

int readLayer(const Reader& reader) {
    const int layer = reader.isText()
                          ? reader.scene().shared<LayerNames>().numberOf(reader.asText())
                          : reader.asInt();
    if (layer < 0 || layer >= kLayerCount) {
        reader.fail("expected the name of a layer or a number from 0 to 31");
    }
    return layer;
}

}  // namespace lumenstage
