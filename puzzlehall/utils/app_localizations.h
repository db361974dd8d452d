#pragma once

#include <QString>

namespace puzzlehall {

/// The messages whose wording depends on a value. The module has one locale, English.
class AppLocalizations {
public:
    /// A count with its noun: "0 Days", "1 Day", "12 Days".
    static QString nItems(qint64 count, const QString& item);
};

}  // namespace puzzlehall
