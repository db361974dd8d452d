#pragma once

#include <string>

#include "lumenstage/scene/canvas/controls.h"

namespace lumenstage {

class URLOpener : public Component {
public:
    static void describe(ComponentType<URLOpener>& type);

    void OpenURL() const;

    std::string m_urlToOpen;
};

/// Asks before it opens an address. The dialog's two buttons are found by name, and are listened to
/// only while it is open.
class URLOpenerDialog : public Component {
public:
    static void describe(ComponentType<URLOpenerDialog>& type);

    void OpenDialog();
    void CloseDialog();

    std::string urlToOpen;
    Handle<SceneObject> dialogToOpen;
    std::string openButtonChildName;
    std::string cancelButtonChildName;

private:
    void start() override;
    void OnClickOpenURL();
    void OnClickCancel() { CloseDialog(); }
    void stopListening();
    /// Logs an error that begins with `role` when there is none.
    Button* findButton(const std::string& role, const std::string& name) const;

    Handle<Button> openURLButton_;
    Handle<Button> cancelButton_;
    ListenerId openListener_{};
    ListenerId cancelListener_{};
};

}  // namespace lumenstage
