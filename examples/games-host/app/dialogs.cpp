#include "examples/games-host/app/dialogs.h"

#include <utility>

namespace games_host {

void Dialogs::open(const QString& name, QVariantMap properties, OnResult onResult) {
    dismiss();
    properties["dialogs"] = QVariant::fromValue(this);
    properties["parent"] = QVariant::fromValue(&parent_);
    onResult_ = std::move(onResult);
    dialog_ = items_.create(name, properties);
    if (dialog_) {
        dialog_->setParent(this);
        dialog_->forceActiveFocus();
        // The screens beneath go on running, and may ask for the keyboard.
        connect(dialog_, &QQuickItem::focusChanged, this, &Dialogs::keepFocus,
                Qt::QueuedConnection);
    }
}

void Dialogs::keepFocus() {
    if (dialog_) {
        dialog_->forceActiveFocus();
    }
}

QString Dialogs::submit(const QVariantMap& result) {
    if (!dialog_) {
        return {};
    }
    // While its answer is handled the dialog counts as closed, so that the handler may open the
    // next one; a copy of the handler lives on if it does.
    const QPointer<QQuickItem> answered = std::exchange(dialog_, nullptr);
    const OnResult onResult = onResult_;
    QString objection = onResult(result);
    if (!objection.isEmpty() && !dialog_) {
        dialog_ = answered;
        return objection;
    }
    if (answered) {
        answered->setVisible(false);
        answered->deleteLater();
    }
    if (!dialog_) {
        module_.forceActiveFocus();
    }
    return objection;
}

}  // namespace games_host
