#include "puzzlehall/presentation/shared/game_summary_collection.h"

#include "puzzlehall/router/routes.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {
namespace {

GameSummaryViewState viewStateOf(GameState state) {
    switch (state) {
        case GameState::Complete:
            return GameSummaryViewState::Complete;
        case GameState::Started:
        case GameState::InProgress:
            return GameSummaryViewState::InProgress;
        case GameState::None:
            break;
    }
    return GameSummaryViewState::Unlocked;
}

}  // namespace

QList<GameSummaryListItem> GameSummaryCollection::assembleCollection(
    const ArchivesResponse& response) {
    QList<GameSummaryListItem> rows;
    for (const GameSummary& summary : response.summaries) {
        rows.append({summary, viewStateOf(summary.gameState)});
    }
    return rows;
}

void GameSummaryInteractor::handleGameSummaryTap(toolkit::Navigator& navigator,
                                                 const QString& gameType,
                                                 const GameSummaryListItem& row) {
    const QString route = gameType == "crossword" ? routes::kCrossword : routes::kQuickCross;
    GameSummaryCollection::onGameSummaryTap(row, [&] {
        unawaited(navigator.pushNamedAndRemoveUntil(route, row.gameSummary.id, routes::kHome));
    });
}

}  // namespace puzzlehall
