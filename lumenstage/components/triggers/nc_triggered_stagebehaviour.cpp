/*
 * Adds listeners to the object's PointerTrigger, which is looked up on first use and kept in a
 * handle.
 */
#include "lumenstage/components/triggers/nc_triggered_stagebehaviour.h"

#include <utility>

namespace lumenstage {

void NCTriggeredStagebehaviour::AddListenerToTrigger(
    std::function<void(const PointerEvent&)> method, PointerEventKind triggerType) {
    PointerTrigger::Entry entry{.kind = triggerType};
    // The event delivers a bare point, which the lambda wraps in the PointerEvent that `method`
    // expects.
    entry.event.addListener(*this, [method = std::move(method)](Vec2 point) { method({point}); });
    Trigger().entries.push_back(std::move(entry));
}

PointerTrigger& NCTriggeredStagebehaviour::Trigger() {
    if (!trigger_) {
        trigger_ = object().get<PointerTrigger>();
    }
    return *trigger_;
}

}  // namespace lumenstage
