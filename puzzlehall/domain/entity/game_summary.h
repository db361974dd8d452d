#pragma once

#include "puzzlehall/domain/entity/crossword_state.h"

namespace puzzlehall {

/// How far a play has come, as the puzzle lists show it.
enum class GameState { None, Started, InProgress, Complete };

class RangeError : public Error {
    using Error::Error;
};

/// Reads a play's status text, or a text such as "GameState.Complete". Throws `RangeError`.
GameState GameIndex(const QString& status);

/// One puzzle row of the home screen and the archive.
struct GameSummary {
    /// Throws `RangeError` when the play's status is unknown.
    static GameSummary of(const Crossword& puzzle, const CrosswordState& play);

    /// The row that fills up a grid.
    static GameSummary archive() { return {}; }

    /// The date as "yyyy-MM-dd".
    QString dateText() const { return date.toString(Qt::ISODate); }

    QString id;
    QString title;
    QString author;
    QString editor;
    qint64 timeSpent = 0;
    double completionPct = 0;
    GameState gameState = GameState::None;
    QDate date{2021, 1, 1};
};

}  // namespace puzzlehall
