#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "puzzlehall/presentation/shared/game_summary_collection.h"

namespace puzzlehall {

/// A puzzle row in the words of the home screen's cards and tiles.
struct HomePuzzle {
    Q_GADGET
    QML_VALUE_TYPE(homePuzzle)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString dateText READ dateText)
    Q_PROPERTY(QString byline READ byline)
    Q_PROPERTY(QString playLabel READ playLabel)
    Q_PROPERTY(QString dayLabel READ dayLabel)
    Q_PROPERTY(bool played READ isPlayed)
    Q_PROPERTY(bool complete READ isComplete)
    Q_PROPERTY(double percentage READ percentage)
    Q_PROPERTY(QString progressText READ progressText)

public:
    QString title() const { return row.gameSummary.title; }
    QString dateText() const { return row.gameSummary.dateText(); }
    QString byline() const;
    QString playLabel() const { return isPlayed() ? "Back to Puzzle" : "Start playing"; }
    /// "YESTERDAY" until two whole days have passed since the puzzle's date, then its weekday.
    QString dayLabel() const;
    bool isPlayed() const { return row.viewState != GameSummaryViewState::Unlocked; }
    bool isComplete() const { return row.viewState == GameSummaryViewState::Complete; }
    double percentage() const { return isComplete() ? 100 : row.gameSummary.completionPct; }
    QString progressText() const;

    GameSummaryListItem row;
};

}  // namespace puzzlehall
