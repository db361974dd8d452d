#pragma once

#include <array>
#include <memory>
#include <string>

#include "lumenstage/scene/assets/pictures.h"
#include "lumenstage/scene/canvas/canvas.h"
#include "lumenstage/scene/platform/typesetter.h"

namespace lumenstage {

/// Something drawn in its object's rectangle.
class Graphic : public CanvasElement {
public:
    static void describe(ComponentType<Graphic>& type);

    Color color{1};
    /// When false, touches pass through.
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

/// A picture multiplied by the colour or, without a sprite, a box of that colour.
class Image : public Graphic {
public:
    static void describe(ComponentType<Image>& type);

    std::shared_ptr<Sprite> sprite;
    /// Fits the picture into the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Of the box.
    float cornerRadius = 0;
    /// The share that is shown, from the left.
    float fillAmount = 1;
};

/// The start is the left or the top.
enum class Alignment { Start, Center, End };

constexpr auto namesOf(Alignment) {
    return std::array{"Start", "Center", "End"};
}

/// Plain text, never markup, that wraps at the rectangle's width.
class Text : public Graphic {
public:
    static void describe(ComponentType<Text>& type);

    /// Letters beyond these are cut off: a longer word would hold a frame up for seconds.
    static constexpr std::size_t kLongestText = 8192;

    /// With the size held to what can be drawn.
    Lettering lettering() const;
    /// What is laid out and drawn: the text up to kLongestText letters. Says once in the log when
    /// it cuts a text.
    std::string_view shownText() const;
    /// The height that the text needs at the rectangle's width.
    float preferredHeight();

    std::string text;
    float fontSize = 16;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    Alignment verticalAlignment = Alignment::Center;

private:
    struct Measured {
        std::string text;
        Lettering lettering;
        float width = 0;
        float height = 0;
    };

    Measured measured_;
    /// The last text that was cut, and the length of the whole of it.
    mutable std::string cut_;
    mutable std::size_t cutFrom_ = 0;
};

}  // namespace lumenstage
