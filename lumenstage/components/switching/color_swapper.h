#pragma once

#include <string>

#include "lumenstage/scene/math/vectors.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Gives all swappers of the scene one colour. A swapper that wakes takes the last colour given,
/// and transparent black if there has been none.
class ColorSwapper : public Component {
public:
    static void describe(ComponentType<ColorSwapper>& type);

    /// A text that is no HTML colour changes nothing and logs a warning.
    void SwapColorAllComponents(const std::string& hexColor);
    virtual void SwapColorThisComponent(Color color) = 0;

private:
    void wake() override;
};

/// Colours its object's Image.
class ImageColorSwapper : public ColorSwapper {
public:
    void SwapColorThisComponent(Color color) override;
};

}  // namespace lumenstage
