#pragma once

#include "lumenstage/scene/objects/scene_object.h"

// Scenes may hold these and wire their buttons to them, but they do nothing in this player.
namespace lumenstage {

class BundleDownloader : public Component {};

class CameraParenter : public Component {};

class NotificationController : public Component {
public:
    static void describe(ComponentType<NotificationController>& type);

    Handle<SceneObject> m_allowPushNotesDialog;
};

class AllowPushNotesDialog : public Component {
public:
    static void describe(ComponentType<AllowPushNotesDialog>& type);

    void YesToPushNotes() {}
    void NoToPushNotes() {}

    Handle<NotificationController> m_notificationController;
    Handle<SceneObject> m_tapAllowText;
};

}  // namespace lumenstage
