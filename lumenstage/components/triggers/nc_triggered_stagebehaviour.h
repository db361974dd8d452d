#pragma once

#include <functional>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/canvas/pointer_trigger.h"

namespace lumenstage {

/// The base for a component that listens to the PointerTrigger of its own object.
class NCTriggeredStagebehaviour : public NCStageBehaviour {
protected:
    NCTriggeredStagebehaviour() = default;

    /// `method` is called for as long as this component exists. Throws MissingObjectError when the
    /// object has no trigger.
    void AddListenerToTrigger(std::function<void(const PointerEvent&)> method,
                              PointerEventKind triggerType);

private:
    PointerTrigger& Trigger();

    Handle<PointerTrigger> trigger_;
};

}  // namespace lumenstage
