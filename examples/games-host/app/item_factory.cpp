/*
 * Loads a named QML file from the program's resources and returns its root as an item, through one
 * engine that is made on first use and shared by later calls.
 */
#include "examples/games-host/app/item_factory.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>

Q_IMPORT_QML_PLUGIN(GamesHostPlugin)

namespace games_host {

// Defaulted here because the header only declares QQmlEngine, and the unique_ptr needs the whole
// type to delete it.
ItemFactory::ItemFactory() = default;
ItemFactory::~ItemFactory() = default;

QQuickItem* ItemFactory::create(const QString& name, const QVariantMap& properties) {
    if (!engine_) {
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(":/qt/qml");
    }
    QQmlComponent component(engine_.get(), QUrl("qrc:/qt/qml/GamesHost/" + name + ".qml"));
    QObject* made =
        component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        qWarning().noquote() << component.errorString();
    }
    return item;
}

}  // namespace games_host
