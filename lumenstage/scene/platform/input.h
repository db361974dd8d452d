#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace lumenstage {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    /// Names one finger for as long as it is down.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left corner of the screen.
    glm::vec2 position{0};
    /// The movement since the previous frame.
    glm::vec2 delta{0};

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Keys go by the name on their cap: "A", "7", "Left", "Return". The back key is Escape.
inline constexpr std::string_view kEscapeKey = "Escape";
inline constexpr std::string_view kSpaceKey = "Space";

/// Touches and keys, frame by frame. Events are reported whenever they happen and show from the
/// next frame on. A finger shows one phase a frame, so that the quickest tap still begins in one
/// frame and ends in a later one, and two gestures within one long frame stay two. The primary
/// mouse button counts as a finger.
class Input {
public:
    /// The fingers of this frame, in the order in which they came down.
    std::span<const Touch> touches() const { return touches_; }
    /// Whether the key went down for this frame.
    bool wasPressed(std::string_view key) const;

    void reportTouch(int id, TouchPhase phase, glm::vec2 position);
    void reportKey(std::string key);

    /// Called by the frame loop before any component runs.
    void beginFrame();

private:
    /// False if the event has to wait for a later frame.
    bool apply(const Touch& event);

    std::vector<Touch> touches_;
    std::vector<Touch> reportedTouches_;
    std::vector<std::string> keys_;
    std::vector<std::string> reportedKeys_;
};

}  // namespace lumenstage
