/*
 * Answers a press of the return button by showing the confirmation that the scene's
 * LeaveExperienceScreen holds, rather than by leaving at once.
 */
#include "lumenstage/core/host/leave_experience.h"

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void ReturnToPLRGButton::describe(ComponentType<ReturnToPLRGButton>& type) {
    type.operation("ReturnButtonPressed", &ReturnToPLRGButton::ReturnButtonPressed);
}

void ReturnToPLRGButton::ReturnButtonPressed() {
    const auto& screen =
        required(scene().find<LeaveExperienceScreen>(), "the scene has no LeaveExperienceScreen");
    // The confirmation is found by position, so it must remain the first child.
    screen.object().child(0).setActive(true);
}

}  // namespace lumenstage
