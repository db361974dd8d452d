/*
 * Registers the fields and operations of two push-notification components under the names by which
 * scenes refer to them.
 */
#include "lumenstage/core/host/inert_components.h"

#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void NotificationController::describe(ComponentType<NotificationController>& type) {
    type.field("m_allowPushNotesDialog", &NotificationController::m_allowPushNotesDialog);
}

void AllowPushNotesDialog::describe(ComponentType<AllowPushNotesDialog>& type) {
    // Renaming or dropping an entry would break scenes that use it, even though both operations
    // have empty bodies.
    type.field("m_notificationController", &AllowPushNotesDialog::m_notificationController)
        .field("m_tapAllowText", &AllowPushNotesDialog::m_tapAllowText)
        .operation("YesToPushNotes", &AllowPushNotesDialog::YesToPushNotes)
        .operation("NoToPushNotes", &AllowPushNotesDialog::NoToPushNotes);
}

}  // namespace lumenstage
