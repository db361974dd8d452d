#pragma once

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Marks the active object whose first child, hidden at first, asks whether to leave.
class LeaveExperienceScreen : public Component {};

class ReturnToPLRGButton : public Component {
public:
    static void describe(ComponentType<ReturnToPLRGButton>& type);

    /// Shows the confirmation of the scene's LeaveExperienceScreen.
    void ReturnButtonPressed();
};

}  // namespace lumenstage
