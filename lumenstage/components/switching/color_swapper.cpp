/*
 * Spreads one colour over the image swappers of a scene and remembers it for later ones.
 * SwapColorAllComponents parses the text, recolours each swapper found and stores the colour in
 * the scene's shared LastSwap. A swapper's wake reads it from there, so one that wakes after the
 * change still matches.
 */
#include "lumenstage/components/switching/color_swapper.h"

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/math/colors.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

struct LastSwap {
    Color colorUponWake{0};
};

}  // namespace

void ColorSwapper::describe(ComponentType<ColorSwapper>& type) {
    type.operation("SwapColorAllComponents", &ColorSwapper::SwapColorAllComponents)
        .operation("SwapColorThisComponent", &ColorSwapper::SwapColorThisComponent);
}

void ColorSwapper::SwapColorAllComponents(const std::string& hexColor) {
    const std::optional<Color> color = parseHtmlColor(hexColor);
    // Leaves before anything is touched, so LastSwap keeps the former colour too.
    if (!color) {
        scene().log().warning("\"" + hexColor + "\" is not a colour");
        return;
    }
    for (ImageColorSwapper* swapper : scene().findAll<ImageColorSwapper>()) {
        swapper->SwapColorThisComponent(*color);
    }
    scene().shared<LastSwap>().colorUponWake = *color;
}

void ColorSwapper::wake() {
    SwapColorThisComponent(scene().shared<LastSwap>().colorUponWake);
}

void ImageColorSwapper::SwapColorThisComponent(Color color) {
    object().get<Image>().color = color;
}

}  // namespace lumenstage
