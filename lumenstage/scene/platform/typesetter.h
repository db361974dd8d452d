#pragma once

#include <string>

namespace lumenstage {

struct Lettering {
    /// In the units of the canvas.
    float size = 16;
    bool bold = false;

    bool operator==(const Lettering&) const = default;
};

/// Measures texts in the font in which they are drawn.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// The height of the text when its lines wrap at `width`.
    virtual float heightOf(const std::string& text, Lettering lettering, float width) const = 0;
};

}  // namespace lumenstage
