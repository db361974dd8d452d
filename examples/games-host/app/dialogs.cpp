#include "examples/games-host/app/dialogs.h"

#include <QQuickWindow>

namespace games_host {

void Dialogs::open(const QString& name, QVariantMap properties, OnResult onResult) {
    dismiss();
    earlierFocus_ = parent_.window()->activeFocusItem();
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
    QString objection = onResult_(result);
    if (objection.isEmpty()) {
        dialog_->setVisible(false);
        dialog_->deleteLater();
        dialog_.clear();
        if (earlierFocus_) {
            QMetaObject::invokeMethod(earlierFocus_, "forceActiveFocus");
        }
    }
    return objection;
}

}  // namespace games_host
