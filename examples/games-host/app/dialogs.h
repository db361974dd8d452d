#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "examples/games-host/app/item_factory.h"

namespace games_host {

/// Shows the host's own dialogs over the module, one at a time.
class Dialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the host")

public:
    /// Gets what the player entered, or nothing when the dialog was dismissed. Gives the reason
    /// for which the dialog stays open, or an empty text to close it.
    using OnResult = std::function<QString(const QVariantMap& result)>;

    Dialogs(ItemFactory& items, QQuickItem& parent) : items_(items), parent_(parent) {}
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
    // Held as a plain object: the item with the focus may belong to a library built without type
    // information (a web page's surface), which a checked downcast would misjudge.
    QPointer<QObject> earlierFocus_;
    OnResult onResult_;
};

}  // namespace games_host
