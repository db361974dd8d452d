/*
 * Turns a puzzle into a value map and back, with the date as the one value behind three entries of
 * the map. Reading takes the date first and then lets a readable "dateString" replace it; writing
 * derives all three entries from it.
 */
#include "puzzlehall/domain/entity/crossword.h"

#include <QLocale>

namespace puzzlehall {

Crossword Crossword::fromJson(const ValueMap& json) {
    // Absent texts become empty and absent sizes 0, but the date has no fallback: a map without a
    // readable one fails here.
    Crossword puzzle{
        .acrossClue = json["acrossClue"].textOr({}),
        .copyright = json["copyright"].textOr({}),
        .downClue = json["downClue"].textOr({}),
        .author = json["author"].textOr({}),
        .editor = json["editor"].textOr({}),
        .height = json["height"].integerOr(0),
        .layout = json["layout"].textListOrEmpty(),
        .solution = json["solution"].textListOrEmpty(),
        .title = json["title"].textOr({}),
        .width = json["width"].integerOr(0),
        .id = json["id"].textOr({}),
        .type = json["type"].textOr({}),
        .date = IsoDateTime::parse(json["date"].asText()),
    };
    // The text is derived from the date, but one of another type still spoils the map.
    json["formattedDate"].textOr({});
    // Has to follow the construction, as it overrides the date: "2024-03-05" with a dateString of
    // "2024-03-06" gives the 6th.
    puzzle.setDateString(json["dateString"].textOr({}));
    return puzzle;
}

ValueMap Crossword::toJson() const {
    return {
        {"acrossClue", acrossClue},
        {"copyright", copyright},
        {"downClue", downClue},
        {"author", author},
        {"editor", editor},
        {"height", height},
        {"layout", layout},
        {"solution", solution},
        {"title", title},
        {"width", width},
        {"id", id},
        {"type", type},
        {"formattedDate", formattedDate()},
        {"date", dateString()},
        {"dateString", dateString()},
    };
}

QString Crossword::formattedDate() const {
    // The C locale keeps the month in English whatever the device's language, as in "March 5,
    // 2024".
    return QLocale::c().toString(date.date(), u"MMMM d, yyyy");
}

void Crossword::setDateString(const QString& text) {
    // Text that cannot be parsed leaves the date as it was.
    date = IsoDateTime::tryParse(text).value_or(date);
}

}  // namespace puzzlehall
