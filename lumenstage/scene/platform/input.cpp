#include "lumenstage/scene/platform/input.h"

#include <algorithm>
#include <utility>

namespace lumenstage {

bool Input::wasPressed(std::string_view key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void Input::reportTouch(int id, TouchPhase phase, glm::vec2 position) {
    reportedTouches_.push_back({.id = id, .phase = phase, .position = position});
}

void Input::reportKey(std::string key) {
    reportedKeys_.push_back(std::move(key));
}

void Input::beginFrame() {
    keys_.swap(reportedKeys_);
    reportedKeys_.clear();

    std::erase_if(touches_, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    auto waiting = reportedTouches_.begin();
    while (waiting != reportedTouches_.end() && apply(*waiting)) {
        ++waiting;
    }
    reportedTouches_.erase(reportedTouches_.begin(), waiting);
}

bool Input::apply(const Touch& event) {
    if (event.phase == TouchPhase::Began && std::ranges::any_of(touches_, &Touch::isOver)) {
        // In one frame, two taps in a row would look like two fingers at once.
        return false;
    }
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began) {
            touches_.push_back(event);
        }
        return true;
    }
    // A finger is seen where it came down, and where it moved to, before it is seen to lift.
    const bool liftsAfterMoving = event.isOver() && touch->phase == TouchPhase::Moved;
    if (touch->phase == TouchPhase::Began || touch->isOver() || liftsAfterMoving) {
        return false;
    }
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.isOver() ? event.phase : TouchPhase::Moved;
    return true;
}

}  // namespace lumenstage
