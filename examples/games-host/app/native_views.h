#pragma once

#include <QPointer>

#include "examples/games-host/app/item_factory.h"
#include "examples/games-host/app/module_link.h"
#include "examples/games-host/web/browser.h"

namespace games_host {

class CrosswordGame;

/// The crossword grid, the banner and the web view, with the crossword channel.
class NativeViews : public QObject, public ViewProvider {
public:
    NativeViews(ModuleLink& link, ItemFactory& items, Browser& browser, const Options& options);

    QQuickItem* create(qint64 id, const QString& type, const QJsonObject& creation) override;
    void release(qint64 id) override;
    bool hasCrossword() const { return !games_.empty(); }

private:
    QQuickItem* createCrossword(qint64 id, const QJsonObject& creation);
    /// Makes an item whose `property` is `model`, and which owns that model.
    QQuickItem* createWithModel(const QString& name, const QString& property, QObject* model);

    ModuleLink& link_;
    ItemFactory& items_;
    Browser& browser_;
    const Options& options_;
    std::map<qint64, QPointer<QQuickItem>> views_;
    /// By view id. The channel names no view, so the newest of them answers it.
    std::map<qint64, CrosswordGame*> games_;
};

}  // namespace games_host
