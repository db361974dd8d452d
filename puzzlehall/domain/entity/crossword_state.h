#pragma once

#include <optional>

#include "puzzlehall/domain/entity/crossword.h"

namespace puzzlehall {

/// The status texts of a play. An untouched local play has the empty text.
inline constexpr auto kStatusStarted = "started";
inline constexpr auto kStatusInProgress = "in-progress";
inline constexpr auto kStatusCompleted = "completed";

/// The counters of one play.
struct CrosswordStats {
    static CrosswordStats fromJson(const ValueMap& json);
    ValueMap toJson() const;

    double completionPct = 0;
    qint64 letterRevealsUsed = 0;
    qint64 puzzleRevealsUsed = 0;
    bool showMistakes = false;
    qint64 wordRevealsUsed = 0;
    qint64 moves = 0;
};

/// A player's play of one puzzle. Its three dates are server timestamp texts, in UTC.
struct CrosswordState {
    /// A fresh local play. Its type is "crossword" even for a quick cross.
    static CrosswordState create(const QString& userID, const QString& gameDataID);

    /// Stands in for a state from the server that cannot be read.
    static CrosswordState anonymous();

    /// Every key is optional. Throws `TypeError` or `FormatError`.
    static CrosswordState fromJson(const ValueMap& json);
    ValueMap toJson() const;

    /// The server's id of this play; empty until the server has created it.
    QString ID;
    /// The grid's cells, as the host's crossword view reports them.
    QStringList state;
    QStringList revealedTiles;
    std::optional<QString> completeDate;
    /// The puzzle's id.
    QString gameDataID;
    QString mode = "expert";
    std::optional<QString> startDate;
    QString status;
    /// In seconds.
    qint64 timeSpent = 0;
    QString type = kCrosswordType;
    std::optional<QString> updateDate;
    /// The owner's anonymous id, also for a player who is signed in.
    QString userID;
    std::optional<CrosswordStats> stats;
    /// Present only in the content API's paged lists of states.
    std::optional<Crossword> gameData;
};

}  // namespace puzzlehall
