/*
 * Joins a number and a noun, with "s" for every count but 1.
 */
#include "puzzlehall/utils/app_localizations.h"

namespace puzzlehall {

QString AppLocalizations::nItems(qint64 count, const QString& item) {
    return QString::number(count) + ' ' + item + (count == 1 ? "" : "s");
}

}  // namespace puzzlehall
