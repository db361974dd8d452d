#pragma once

#include "puzzlehall/domain/entity/crossword.h"
#include "puzzlehall/domain/entity/game_stats.h"
#include "puzzlehall/presentation/framework/generic_vm.h"

namespace puzzlehall {

/// One player's statistics for one game type, as the server computes them. Nothing is stored, and a
/// change of account reloads nothing.
class StatsScreenVM : public GenericVM {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the locator")
    Q_PROPERTY(QString playerName MEMBER playerName NOTIFY changed)
    Q_PROPERTY(QString playingSince READ playingSince NOTIFY changed)
    Q_PROPERTY(bool showsCrossword READ showsCrossword NOTIFY changed)
    Q_PROPERTY(bool showsQuickCross READ showsQuickCross NOTIFY changed)
    Q_PROPERTY(QString puzzlesSolved READ puzzlesSolved NOTIFY changed)
    Q_PROPERTY(QString solveRate READ solveRate NOTIFY changed)
    Q_PROPERTY(QString fastestTime READ fastestTime NOTIFY changed)
    Q_PROPERTY(QString averageTime READ averageTime NOTIFY changed)
    Q_PROPERTY(QString currentStreak READ currentStreak NOTIFY changed)
    Q_PROPERTY(QString longestStreak READ longestStreak NOTIFY changed)

public:
    Future<void> getGameStats(QString type);
    /// The toggle's halves: 0 for the daily crossword, 1 for the quick cross.
    Q_INVOKABLE toolkit::Future<void> onGameTypeChosen(int index);

    bool showsCrossword() const { return gameType == kCrosswordType; }
    bool showsQuickCross() const { return gameType == kQuickCrossType; }

    /// Empty when the server has given no date.
    QString playingSince() const;

    // These four read "--" in place of zero.
    QString puzzlesSolved() const;
    QString solveRate() const;
    QString fastestTime() const;
    QString averageTime() const;

    QString currentStreak() const;
    QString longestStreak() const;

    std::optional<GameStats> playerStats = GameStats();
    QString playerName;
    User player;
    QString gameType = kCrosswordType;

private:
    GameStats shown() const { return playerStats.value_or(GameStats()); }
};

}  // namespace puzzlehall
