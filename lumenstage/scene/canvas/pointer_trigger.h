#pragma once

#include <array>
#include <vector>

#include "lumenstage/scene/canvas/controls.h"

namespace lumenstage {

enum class PointerEventKind { Down, Up, Click };

constexpr auto namesOf(PointerEventKind) {
    return std::array{"Down", "Up", "Click"};
}

/// Raises events for a finger that lands on what its object, or one below it, shows on a canvas.
class PointerTrigger : public Component {
public:
    struct Entry {
        static void describe(RecordType<Entry>& type);

        PointerEventKind kind = PointerEventKind::Click;
        /// Carries the screen point.
        Event<Vec2> event;
    };

    static void describe(ComponentType<PointerTrigger>& type);

    /// Invokes the entries of that kind, which may add others.
    void raise(PointerEventKind kind, const PointerEvent& event) const;

    std::vector<Entry> entries;
};

}  // namespace lumenstage
