#include "lumenstage/scene/canvas/graphics.h"

#include <algorithm>

#include "lumenstage/scene/objects/scene_object.h"
#include "lumenstage/scene/platform/log.h"
#include "lumenstage/scene/platform/platform.h"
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
    return {fontSize > 1 ? std::min(fontSize, kLargestSize) : 1, bold};
}

std::string_view Text::shownText() const {
    // A letter takes one byte or more.
    if (text.size() <= kLongestText) {
        return text;
    }
    std::size_t end = 0;
    for (std::size_t letters = 0; letters < kLongestText && end < text.size(); ++letters) {
        // Over the letter's first byte and the bytes that continue it.
        do {
            ++end;
        } while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    if (end == text.size()) {
        return text;
    }
    const std::string_view cut(text.data(), end);
    if (cut != cut_ || text.size() != cutFrom_) {
        cut_ = cut;
        cutFrom_ = text.size();
        platform().log.warning("\"" + object().name() + "\": the text is longer than " +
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
