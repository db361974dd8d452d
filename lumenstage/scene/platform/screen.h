#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace lumenstage {

enum class ScreenOrientation : std::int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    Automatic = 5,
};

/// The orientations to which the screen may turn by itself.
struct AutomaticRotation {
    bool portrait = true;
    bool landscape = true;

    bool operator==(const AutomaticRotation&) const = default;
};

/// The area that the host has given to the runtime. Its pixels are device-independent.
class Screen {
public:
    virtual ~Screen() = default;

    /// At least one pixel each way.
    virtual glm::ivec2 size() const = 0;
    virtual float dotsPerInch() const = 0;

    virtual void keepAwake() = 0;
    virtual void setOrientation(ScreenOrientation orientation) = 0;
    virtual void setAutomaticRotation(AutomaticRotation rotation) = 0;
};

}  // namespace lumenstage
