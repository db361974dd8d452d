#pragma once

#include <memory>

#include <QVariantMap>

class QQmlEngine;
class QQuickItem;

namespace games_host {

/// Makes items from the host's own QML. The engine starts with the first of them.
class ItemFactory {
public:
    ItemFactory();
    ~ItemFactory();

    /// An item of qml/`name`.qml, which the caller owns and deletes before this factory. Null,
    /// after a warning, when it cannot be made.
    QQuickItem* create(const QString& name, const QVariantMap& properties = {});

private:
    std::unique_ptr<QQmlEngine> engine_;
};

}  // namespace games_host
