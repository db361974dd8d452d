/*
 * Formats durations, versions, multi-line texts and percentages, and compares calendar days; the
 * functions share no state.
 */
#include "puzzlehall/utils/formatting.h"

#include <cmath>

namespace puzzlehall {
namespace {

QString twoDigits(qint64 number) {
    return QString::number(number).rightJustified(2, '0');
}

}  // namespace

QString ReadableTimeSpent::toReadableTimeSpent(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so the result is "01:02:05".
    const QString withinHour = twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
    return hours == 0 ? withinHour : twoDigits(hours) + ':' + withinHour;
}

bool DateOnlyCompare::isSameDate(const QDateTime& first, const QDateTime& second) {
    return first.date() == second.date();
}

QString semverPadded(QString version) {
    // "2" becomes "2.0.0", while a version with two or more dots stays as it is.
    while (version.count('.') < 2) {
        version += ".0";
    }
    return version;
}

QString MultiLineTrim::singleLine(const QString& text) {
    QString joined;
    for (const QString& line : text.split('\n')) {
        joined += ' ' + line.trimmed();
    }
    return joined;
}

QString FormatPercentage::execute() const {
    // Halves round away from zero, so 12.5 gives "13 %".
    return QString::number(std::round(percentage_), 'f', 0) + " %";
}

}  // namespace puzzlehall
