#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "puzzlehall/presentation/shared/game_summary_collection.h"

namespace puzzlehall {

/// A puzzle row in the words of the archive's list and grid.
struct ArchivePuzzle {
    Q_GADGET
    QML_VALUE_TYPE(archivePuzzle)
    Q_PROPERTY(bool filler READ isFiller)
    Q_PROPERTY(QString overline READ overline)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString byline READ byline)
    Q_PROPERTY(bool played READ isPlayed)
    Q_PROPERTY(bool complete READ isComplete)
    Q_PROPERTY(double percentage READ percentage)
    Q_PROPERTY(QString progressText READ progressText)
    Q_PROPERTY(QString spokenName READ spokenName)

public:
    bool isFiller() const { return row.gameSummary.id.isEmpty(); }
    QString overline() const { return titledByDate ? QString() : row.gameSummary.dateText(); }
    QString title() const;
    QString byline() const;
    bool isPlayed() const { return row.viewState != GameSummaryViewState::Unlocked; }
    bool isComplete() const { return row.viewState == GameSummaryViewState::Complete; }
    double percentage() const { return row.gameSummary.completionPct; }
    /// The time that a solved puzzle took, or how much of a begun one is filled in.
    QString progressText() const;
    /// The whole row in one line, for assistive tools.
    QString spokenName() const;

    GameSummaryListItem row;
    /// The list shows a quick cross by its date and author, not by its title and editor.
    bool titledByDate = false;
};

}  // namespace puzzlehall
