#pragma once

#include "puzzlehall/data/repository/crossword_preferences.h"
#include "puzzlehall/domain/entity/crossword_state.h"
#include "puzzlehall/domain/entity/game_stats.h"

namespace puzzlehall {

/// Puzzles, plays and statistics, from the boxes and the content API together. A failure of the
/// server gives the local answer, an empty one or none; a stored record that cannot be read fails
/// the call. A play that is changed here is marked until the server has it. Pages count from 1.
class CrosswordRepository : public CrosswordPreferences {
public:
    /// Newest first. The server is asked unless the box holds every day from today to the page's
    /// end.
    virtual Future<QList<Crossword>> getCrosswords(QString type, int perPage, int pageNum) = 0;
    virtual Future<std::optional<Crossword>> getCrossword(QString id) = 0;

    /// The stored play, after the server's copy has replaced it if that is the better one.
    virtual Future<std::optional<CrosswordState>> getCrosswordState(QString gameDataID,
                                                                    QString type,
                                                                    QString userID) = 0;
    /// The plays that exist, in the order of `ids`.
    virtual Future<QList<CrosswordState>> getCrosswordStates(QString userID, QStringList ids,
                                                             QString type) = 0;
    /// Made by the server when it can be reached, else locally.
    virtual Future<CrosswordState> createCrosswordState(QString userID, QString gameDataID,
                                                        QString type) = 0;
    /// Marks and stores the play, without waiting for the files.
    virtual Future<void> saveCrosswordState(CrosswordState state) = 0;

    /// Pushes all marked plays at once. One that cannot be pushed stays marked.
    virtual Future<void> syncCrosswordStates(QString userID) = 0;
    /// Gives true when the server took the play.
    virtual Future<bool> syncCrosswordState(std::optional<ValueMap> local, QString userID) = 0;
    /// Gives every stored play to this owner, and marks those that had another.
    virtual Future<void> updateStateUserIds(QString userID) = 0;

    /// The server's plays, each with its puzzle. Nothing is stored.
    virtual Future<QList<CrosswordState>> getCrosswordsWithState(QString userID, QString type,
                                                                 int perPage, int pageNum,
                                                                 std::optional<QString> status) = 0;
    /// Fails when the server's answer lacks a number.
    virtual Future<std::optional<GameStats>> loadGameStats(QString type, QString userID) = 0;

    /// Deletes every play and mark.
    virtual Future<void> clearCrosswordStates() = 0;
    /// Deletes every puzzle too.
    virtual Future<void> clearData() = 0;

    /// A developer aid: reports a subscription's milestones to the host, ten seconds to the day.
    virtual Future<void> sendAdjustEventsOnlyDebug(bool enabled) = 0;

    /// The player's token. Without it no call about plays or statistics reaches the server.
    std::optional<QString> jwtToken;
};

}  // namespace puzzlehall
