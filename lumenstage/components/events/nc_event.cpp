/*
 * Raises an event unless a shared switch or its own once-only limit holds it back, and reads it
 * from either of two authored shapes.
 */
#include "lumenstage/components/events/nc_event.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void NCEvent::describe(RecordType<NCEvent>& type) {
    type.field("OnComplete", &NCEvent::OnComplete)
        .field("OnlyCompleteOnce", &NCEvent::OnlyCompleteOnce)
        .field("HasCompleted", &NCEvent::HasCompleted);
}

void NCEvent::readFrom(const Reader& reader) {
    if (reader.isList()) {
        OnComplete.readFrom(reader);
    } else {
        typeOf<NCEvent>().read(this, reader);
    }
}

void NCEvent::Complete() {
    if (!ActionsAllowed || (OnlyCompleteOnce && HasCompleted)) {
        return;
    }
    // Set before the actions run, so that one of them calling Complete again cannot repeat a
    // once-only event.
    HasCompleted = true;
    OnComplete.invoke();
}

}  // namespace lumenstage
