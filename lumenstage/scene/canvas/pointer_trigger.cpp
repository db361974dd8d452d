/*
 * Describes a trigger's entries to the type system and passes a finger's event on to those of the
 * matching kind, which receive its screen point alone.
 */
#include "lumenstage/scene/canvas/pointer_trigger.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void PointerTrigger::Entry::describe(RecordType<Entry>& type) {
    type.field("kind", &Entry::kind).field("event", &Entry::event);
}

void PointerTrigger::describe(ComponentType<PointerTrigger>& type) {
    type.field("entries", &PointerTrigger::entries);
}

void PointerTrigger::raise(PointerEventKind kind, const PointerEvent& event) const {
    // The loop walks a copy, because an invoked entry may add to `entries` and so move the
    // vector's storage; an addition is first heard at the next raise.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.kind == kind) {
            entry.event.invoke(event.screenPoint);
        }
    }
}

}  // namespace lumenstage
