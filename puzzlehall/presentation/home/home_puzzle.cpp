/*
 * Words a puzzle row for display, computed afresh on each call.
 */
#include "puzzlehall/presentation/home/home_puzzle.h"

#include <QLocale>

#include "puzzlehall/locator.h"
#include "puzzlehall/utils/formatting.h"
#include "toolkit/async/clock.h"

namespace puzzlehall {

QString HomePuzzle::byline() const {
    return "By " + row.gameSummary.author + ", Edited by " + row.gameSummary.editor;
}

QString HomePuzzle::dayLabel() const {
    const auto clock = locate<toolkit::Clock>();
    const QDate date = row.gameSummary.date;
    // Counted from midnight in the clock's time zone: for a puzzle of the 10th, 47 hours is still
    // "YESTERDAY" and 48 gives the weekday.
    const std::chrono::seconds age{date.startOfDay(clock->timeZone()).secsTo(clock->nowUtc())};
    return age < std::chrono::days(2) ? "YESTERDAY"
                                      : QLocale::c().dayName(date.dayOfWeek()).toUpper();
}

QString HomePuzzle::progressText() const {
    return FormatPercentage(percentage()).execute();
}

}  // namespace puzzlehall
