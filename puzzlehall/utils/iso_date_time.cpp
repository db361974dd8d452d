/*
 * Parses ISO date-times into calendar fields, writes them back as text, and orders them. Plain
 * dates take a short path, and other texts go through one regular expression. An offset is worked
 * into the fields while parsing, so the UTC flag is all that remains of the zone. Local fields
 * meet a time zone only when they become a QDateTime.
 */
#include "puzzlehall/utils/iso_date_time.h"

#include <tuple>

#include <QRegularExpression>

#include "puzzlehall/prelude.h"

namespace puzzlehall {
namespace {

constexpr int kSecondsPerHour = 3600;

// The values are the pattern's capture numbers, so their order has to follow its opening
// parentheses: Zone encloses Sign, Hours and Minutes and therefore comes first.
enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, Sign, Hours, Minutes };

const QRegularExpression& isoPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        R"((\d{4})-?(\d\d)-?(\d\d))"
        R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?)"));
    return pattern;
}

/// A wall-clock time that the change to summer time skips is read as the hour after it.
template <typename Where>
QDateTime onWallClock(QDate date, QTime time, const Where& where) {
    QDateTime moment(date, time, where);
    if (moment.isValid()) {
        return moment;
    }
    // The hour is added in UTC, which has no gaps, and carries into the next day: 23:30 becomes
    // 00:30 on the day after.
    const QDateTime later = QDateTime(date, time, Qt::UTC).addSecs(kSecondsPerHour);
    return {later.date(), later.time(), where};
}

}  // namespace

IsoDateTime::IsoDateTime(const QDateTime& moment)
    : date_(moment.date()), time_(moment.time()), isUtc_(moment.timeSpec() == Qt::UTC) {}

std::optional<IsoDateTime> IsoDateTime::tryParse(QStringView text) {
    // Sorting the stored puzzles reads thousands of plain dates, which need no pattern.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        return day.isValid() ? IsoDateTime(day) : std::optional<IsoDateTime>();
    }
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // A group that matched nothing reads as 0, so "2024-03-05 10" means 10:00:00.
    const auto number = [&match](Group group) { return match.capturedView(group).toInt(); };
    // Padding or cutting to six digits gives the fraction its scale: "5" becomes 500000, which is
    // 500 ms, and "1234567" becomes 123456, which is 123 ms and 456 microseconds.
    const int microseconds = match.captured(Fraction).leftJustified(6, '0', true).toInt();
    const QDate date(number(Year), number(Month), number(Day));
    const QTime time(number(Hour), number(Minute), number(Second), microseconds / 1000);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }

    const int offset = number(Hours) * kSecondsPerHour + number(Minutes) * 60;
    const bool behindUtc = match.capturedView(Sign) == u"-";
    // 10:00+02:00 is stored as 08:00 and 10:00-05:00 as 15:00. Without a zone the offset is 0, and
    // UTC serves only to carry the fields through unchanged.
    IsoDateTime result(QDateTime(date, time, Qt::UTC).addSecs(behindUtc ? offset : -offset));
    result.microseconds_ = microseconds % 1000;
    // The constructor has just marked the value as UTC, so a text without a zone has to be made
    // local again.
    result.isUtc_ = match.hasCaptured(Zone);
    return result;
}

IsoDateTime IsoDateTime::parse(QStringView text) {
    if (const std::optional<IsoDateTime> parsed = tryParse(text)) {
        return *parsed;
    }
    throw FormatError(QString("Invalid date format: %1").arg(text));
}

QDateTime IsoDateTime::toDateTime() const {
    return onWallClock(date_, time_, isUtc_ ? Qt::UTC : Qt::LocalTime);
}

QDateTime IsoDateTime::toDateTime(const QTimeZone& localZone) const {
    return isUtc_ ? toDateTime() : onWallClock(date_, time_, localZone);
}

QString IsoDateTime::toText(QChar separator) const {
    QString text = date_.toString(Qt::ISODate) + separator + time_.toString(Qt::ISODateWithMs);
    if (microseconds_ != 0) {
        // Without the zeros, 7 microseconds after .123 would read as .1237 instead of .123007.
        text += QString::number(microseconds_).rightJustified(3, '0');
    }
    return isUtc_ ? text + 'Z' : text;
}

std::strong_ordering IsoDateTime::operator<=>(const IsoDateTime& other) const {
    // Values of the same kind compare by their fields, whatever the device's zone. A mixed pair
    // has to be compared as instants, so its order can depend on that zone.
    if (isUtc_ != other.isUtc_) {
        return std::tuple(toDateTime().toMSecsSinceEpoch(), microseconds_) <=>
               std::tuple(other.toDateTime().toMSecsSinceEpoch(), other.microseconds_);
    }
    const auto fields = [](const IsoDateTime& value) {
        return std::tuple(value.date_.toJulianDay(), value.time_.msecsSinceStartOfDay(),
                          value.microseconds_);
    };
    return fields(*this) <=> fields(other);
}

}  // namespace puzzlehall
