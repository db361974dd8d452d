/*
 * Registers the authored fields of pictures and texts, and works out what a text shows and how
 * tall it is. preferredHeight() measures the result of shownText(), so a long text is measured as
 * cut, and it keeps the height until the text, lettering or width differs.
 */
#include "lumenstage/scene/canvas/graphics.h"

#include <algorithm>

#include "lumenstage/scene/letters.h"
#include "lumenstage/scene/objects/scene_object.h"
#include "lumenstage/scene/platform/log.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void Graphic::describe(ComponentType<Graphic>& type) {
    type.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Image::describe(ComponentType<Image>& type) {
    type.inherits<Graphic>()
        .field("sprite", &Image::sprite)
        .field("preserveAspect", &Image::preserveAspect)
        .field("cornerRadius", &Image::cornerRadius)
        .field("fillAmount", &Image::fillAmount);
}

void Text::describe(ComponentType<Text>& type) {
    type.inherits<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("bold", &Text::bold)
        .field("alignment", &Text::alignment)
        .field("verticalAlignment", &Text::verticalAlignment);
}

Lettering Text::lettering() const {
    constexpr float kLargestSize = 1000;
    // A size of 1 or less, or one that is not a number, becomes 1; 5000 becomes 1000.
    return {fontSize > 1 ? std::min(fontSize, kLargestSize) : 1, bold};
}

std::string_view Text::shownText() const {
    const std::string_view cut = firstLetters(text, kLongestText);
    if (cut.size() == text.size()) {
        // The view leads into `text` here and into `cut_` below, so it holds only until that
        // string changes.
        return text;
    }
    // The same cut may be asked for again and again. Only a different beginning or total length
    // counts as a new text and is logged.
    if (cut != cut_ || text.size() != cutFrom_) {
        cut_ = cut;
        cutFrom_ = text.size();
        scene().log().warning("\"" + object().name() + "\": the text is longer than " +
                              std::to_string(kLongestText) + " letters, and only those are shown");
    }
    return cut_;
}

float Text::preferredHeight() {
    const float width = rect().size().x;
    if (measured_.text != text || measured_.lettering != lettering() || measured_.width != width) {
        const std::string_view shown = shownText();
        const float height =
            shown.empty() ? 0
                          : platform().typesetter.heightOf(std::string(shown), lettering(), width);
        measured_ = {text, lettering(), width, height};
    }
    return measured_.height;
}

}  // namespace lumenstage
