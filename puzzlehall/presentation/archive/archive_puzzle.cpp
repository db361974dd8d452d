/*
 * Derives a row's shown and spoken texts from its summary and view state, with `titledByDate`
 * putting date and author in place of title and editor.
 */
#include "puzzlehall/presentation/archive/archive_puzzle.h"

#include "puzzlehall/utils/formatting.h"

namespace puzzlehall {

QString ArchivePuzzle::title() const {
    return titledByDate ? row.gameSummary.dateText() : row.gameSummary.title;
}

QString ArchivePuzzle::byline() const {
    return titledByDate ? row.gameSummary.author : row.gameSummary.editor;
}

QString ArchivePuzzle::progressText() const {
    // Tested first, because a complete row counts as played too.
    if (isComplete()) {
        return toReadableTimeSpent(row.gameSummary.timeSpent);
    }
    return isPlayed() ? FormatPercentage(percentage()).execute() : QString();
}

QString ArchivePuzzle::spokenName() const {
    QStringList parts{overline(), title(), byline(),
                      isComplete() ? "solved in " + progressText() : progressText()};
    // Empty parts, such as the progress of an unplayed puzzle, would leave stray commas.
    parts.removeAll(QString());
    return parts.join(", ");
}

}  // namespace puzzlehall
