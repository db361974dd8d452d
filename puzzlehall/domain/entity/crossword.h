#pragma once

#include <QDateTime>
#include <QStringList>

#include "puzzlehall/prelude.h"
#include "puzzlehall/utils/iso_date_time.h"

namespace puzzlehall {

/// The game types, as the content API and the routes spell them.
inline constexpr auto kCrosswordType = "crossword";
inline constexpr auto kQuickCrossType = "quickcross";

/// One puzzle. Its clues, layout and solution go to the host's crossword view as they came.
struct Crossword {
    /// Only "date" is required. Throws `TypeError` or `FormatError`.
    static Crossword fromJson(const ValueMap& json);
    ValueMap toJson() const;

    /// The date as the player sees it, for example January 5, 2023.
    QString formattedDate() const;

    /// The date's ISO-8601 text. Setting a text that does not parse changes nothing.
    QString dateString() const { return date.toText(); }
    void setDateString(const QString& text);

    QString acrossClue;
    QString copyright;
    QString downClue;
    QString author;
    QString editor;
    qint64 height = 0;
    QStringList layout;
    QStringList solution;
    QString title;
    qint64 width = 0;
    QString id;
    QString type;
    IsoDateTime date{QDateTime::currentDateTime()};
};

}  // namespace puzzlehall
