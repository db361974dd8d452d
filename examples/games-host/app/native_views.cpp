/*
 * Makes the items that the module embeds and passes crossword calls between the module and the
 * open game. `create` chooses by type and remembers the item under its id, and `release` forgets
 * and deletes it. Each model belongs to its item, so the plain pointers in `games_` hold only as
 * long as the item does and must be dropped before it goes.
 */
#include "examples/games-host/app/native_views.h"

#include <QQuickItem>

#include "examples/games-host/crossword/crossword_game.h"
#include "examples/games-host/services/shared_preferences.h"

namespace games_host {
namespace {

constexpr auto kChannel = "crossword";

// The constructor registers a handler for each of these, which hands the name on to the game as it
// stands.
constexpr const char* kMethods[] = {"gameState",
                                    "pause",
                                    "resume",
                                    "hideKeyboard",
                                    "pauseAd",
                                    "resumeAd",
                                    "leavePuzzle",
                                    "startOver",
                                    "revealLetter",
                                    "revealWord",
                                    "revealPuzzle",
                                    "toggleJumpToNextClue",
                                    "toggleSkipFilledSquares",
                                    "toggleShowMistakes",
                                    "toggleZoomIntoActiveArea"};

/// The module sends a switch only when it changes, so a new grid reads where each one stands.
constexpr std::pair<const char*, const char*> kSwitches[] = {
    {"toggleShowMistakes", "Preferences.SHOW_MISTAKE"},
    {"toggleSkipFilledSquares", "Preferences.SKIP_SQUARE"},
    {"toggleJumpToNextClue", "Preferences.JUMP_TO_NEXT"}};

}  // namespace

NativeViews::NativeViews(ModuleLink& link, ItemFactory& items, Browser& browser,
                         const Options& options)
    : link_(link), items_(items), browser_(browser), options_(options) {
    for (const char* method : kMethods) {
        // With grids 3 and 7 open, 7 answers, as the map is ordered by id. With none open the
        // answer is null.
        link.on(kChannel, method, [this, method](const QJsonValue& argument) {
            return games_.empty() ? QJsonValue()
                                  : games_.rbegin()->second->handle(method, argument);
        });
    }
}

QQuickItem* NativeViews::create(qint64 id, const QString& type, const QJsonObject& creation) {
    QQuickItem* item = nullptr;
    // The grid's type name depends on the platform. A type that matches no branch gives null.
    if (type == (options_.platform == "ios" ? "LatticeKit.Puzzle" : "CrosswordPuzzleView")) {
        item = createCrossword(id, creation);
    } else if (type == "BannerAd") {
        item = items_.create("Advert");
    } else if (type == "WebView") {
        item = createWithModel("WebView", "page", browser_.openPage(id, creation));
    }
    if (item) {
        // This sets the owner, not the visual parent: views that are never released go away with
        // this object.
        item->setParent(this);
        views_[id] = item;
    }
    return item;
}

void NativeViews::release(qint64 id) {
    // The game lives on until its item is deleted, so it is cut off here to make no new calls for
    // a released view.
    if (auto game = games_.extract(id)) {
        game.mapped()->disconnect(this);
    }
    // The guarded pointer is null if the item has already been deleted elsewhere. An unknown id
    // does nothing.
    if (auto view = views_.extract(id); view && view.mapped()) {
        view.mapped()->deleteLater();
    }
}

QQuickItem* NativeViews::createCrossword(qint64 id, const QJsonObject& creation) {
    Puzzle puzzle(creation["puzzle"].toObject());
    // A board needs at least one entry, because it selects entries by an index modulo their count.
    if (puzzle.entries().empty()) {
        return nullptr;
    }
    auto* game = new CrosswordGame(std::move(puzzle), creation["gameState"].toObject(),
                                   options_.prerollSeconds);
    const SharedPreferences preferences(options_.dataDirectory);
    for (const auto& [method, key] : kSwitches) {
        // A switch with no stored boolean counts as on. This comes before the connection below, so
        // nothing the game emits here reaches the module.
        game->handle(method, preferences.value(key).toBool(true));
    }
    // Queued, so that the "finish" which a reveal brings about follows the answer to that reveal.
    connect(
        game, &CrosswordGame::call, this,
        [this](const QString& method, const QJsonValue& argument) {
            link_.call(kChannel, method, argument);
        },
        Qt::QueuedConnection);

    QQuickItem* item = createWithModel("CrosswordView", "game", game);
    if (item) {
        // Only a game that has an item is listed; otherwise `createWithModel` has already deleted
        // it.
        games_[id] = game;
    }
    return item;
}

QQuickItem* NativeViews::createWithModel(const QString& name, const QString& property,
                                         QObject* model) {
    // A null model gives a null item, and no QML is loaded for it.
    QQuickItem* item =
        model ? items_.create(name, {{property, QVariant::fromValue(model)}}) : nullptr;
    if (item) {
        // From here the model lives exactly as long as the item, unless it is deleted sooner. When
        // no item was made, the model is deleted instead, so the caller must not use it after a
        // null.
        model->setParent(item);
    } else {
        delete model;
    }
    return item;
}

}  // namespace games_host
