#pragma once

#include <functional>

#include "puzzlehall/domain/entity/responses.h"

namespace toolkit {
class Navigator;
}

namespace puzzlehall {

enum class GameSummaryViewState { Unlocked, InProgress, Complete };

/// One puzzle row.
struct GameSummaryListItem {
    /// A filler, which is drawn as an empty cell and takes no taps.
    static GameSummaryListItem blank() { return {GameSummary::archive()}; }

    GameSummary gameSummary;
    GameSummaryViewState viewState = GameSummaryViewState::Unlocked;
};

/// The part of a view model that deals in puzzle rows.
class GameSummaryCollection {
public:
    static QList<GameSummaryListItem> assembleCollection(const ArchivesResponse& response);

    static void onGameSummaryTap(const GameSummaryListItem& /*row*/,
                                 const std::function<void()>& play) {
        play();
    }
};

struct GameSummaryInteractor {
    /// Opens the row's puzzle straight above the home screen.
    static void handleGameSummaryTap(toolkit::Navigator& navigator, const QString& gameType,
                                     const GameSummaryListItem& row);
};

}  // namespace puzzlehall
