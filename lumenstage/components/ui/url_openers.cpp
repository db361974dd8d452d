#include "lumenstage/components/ui/url_openers.h"

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void URLOpener::describe(ComponentType<URLOpener>& type) {
    type.field("m_urlToOpen", &URLOpener::m_urlToOpen).operation("OpenURL", &URLOpener::OpenURL);
}

void URLOpener::OpenURL() const {
    platform().application.openWebAddress(*this, m_urlToOpen);
}

void URLOpenerDialog::describe(ComponentType<URLOpenerDialog>& type) {
    type.field("urlToOpen", &URLOpenerDialog::urlToOpen)
        .field("dialogToOpen", &URLOpenerDialog::dialogToOpen)
        .field("openButtonChildName", &URLOpenerDialog::openButtonChildName)
        .field("cancelButtonChildName", &URLOpenerDialog::cancelButtonChildName)
        .operation("OpenDialog", &URLOpenerDialog::OpenDialog)
        .operation("CloseDialog", &URLOpenerDialog::CloseDialog);
}

void URLOpenerDialog::OpenDialog() {
    if (dialogToOpen->activeSelf()) {
        scene().log().error(
            "OpenDialog() called when dialogToOpen is already active. Close this dialog first");
        return;
    }
    dialogToOpen->setActive(true);
    openURLButton_ = findButton("OpenURLButton", openButtonChildName);
    if (!openURLButton_) {
        return;
    }
    cancelButton_ = findButton("CancelButton", cancelButtonChildName);
    if (!cancelButton_) {
        return;
    }
    // They are still there if something other than CloseDialog has hidden the dialog.
    stopListening();
    openListener_ = openURLButton_->onClick.addListener(*this, [this] { OnClickOpenURL(); });
    cancelListener_ = cancelButton_->onClick.addListener(*this, [this] { OnClickCancel(); });
}

void URLOpenerDialog::CloseDialog() {
    stopListening();
    dialogToOpen->setActive(false);
}

void URLOpenerDialog::start() {
    dialogToOpen->setActive(false);
}

void URLOpenerDialog::OnClickOpenURL() {
    platform().application.openWebAddress(*this, urlToOpen);
    CloseDialog();
}

void URLOpenerDialog::stopListening() {
    openURLButton_->onClick.removeListener(openListener_);
    cancelButton_->onClick.removeListener(cancelListener_);
}

Button* URLOpenerDialog::findButton(const std::string& role, const std::string& name) const {
    for (const SceneObject* child : dialogToOpen->descendants(Search::IncludingInactive)) {
        if (Button* button = child->name() == name ? child->find<Button>() : nullptr) {
            return button;
        }
    }
    scene().log().error(role + " child " + name + " not found on stageobject dialogToOpen.");
    return nullptr;
}

}  // namespace lumenstage
