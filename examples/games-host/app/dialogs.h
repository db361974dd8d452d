#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "examples/games-host/app/item_factory.h"

namespace games_host {

/// Shows the host's own dialogs over the module, one at a time. A dialog that closes gives the
/// keyboard back to the module, whose focus scopes know which of its items last had it.
class Dialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the host")

public:
    /// Gets what the player entered, or nothing when the dialog was dismissed. Gives the reason
    /// for which the dialog stays open, or an empty text to close it.
    using OnResult = std::function<QString(const QVariantMap& result)>;

    Dialogs(ItemFactory& items, QQuickItem& parent, QQuickItem& module)
        : items_(items), parent_(parent), module_(module) {}
    ~Dialogs() override { delete dialog_; }

    /// Opens qml/`name`.qml, dismissing any open dialog first.
    void open(const QString& name, QVariantMap properties, OnResult onResult);
    bool isOpen() const { return !dialog_.isNull(); }

    Q_INVOKABLE QString submit(const QVariantMap& result);
    Q_INVOKABLE void dismiss() { submit({}); }

private:
    void keepFocus();

    ItemFactory& items_;
    QQuickItem& parent_;
    QPointer<QQuickItem> dialog_;
    // Not the item that had the keyboard before: that may be a web view's own, which is of a
    // type that cannot be looked at safely, and which may be gone by the time the dialog closes.
    QQuickItem& module_;
    OnResult onResult_;
};

}  // namespace games_host
