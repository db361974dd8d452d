#pragma once

#include <compare>
#include <optional>

#include <QDateTime>
#include <QTimeZone>

namespace puzzlehall {

/// A date-time as an ISO-8601 text gives it: calendar fields, either in UTC or on the device's wall
/// clock. It keeps the fields rather than an instant, so a puzzle stays on its day when the device
/// changes zone, and a text comes back as it was read.
class IsoDateTime {
public:
    /// Local midnight of `date`.
    explicit IsoDateTime(QDate date) : date_(date) {}

    /// The fields of `moment`, which count as local unless it is held in UTC.
    explicit IsoDateTime(const QDateTime& moment);

    /// Reads a date, or a date and a time joined by "T" or a space. A text without a zone is local;
    /// one with an offset is converted to UTC.
    static std::optional<IsoDateTime> tryParse(QStringView text);

    /// As `tryParse`, but throws `FormatError`.
    static IsoDateTime parse(QStringView text);

    QDate date() const { return date_; }

    /// The instant, with local fields read in the system's zone or in `localZone`.
    QDateTime toDateTime() const;
    QDateTime toDateTime(const QTimeZone& localZone) const;

    /// For example 2023-01-05T00:00:00.000, then the microseconds unless they are zero, then "Z"
    /// when in UTC.
    QString toText(QChar separator = 'T') const;

    std::strong_ordering operator<=>(const IsoDateTime& other) const;
    bool operator==(const IsoDateTime& other) const { return (*this <=> other) == 0; }

private:
    QDate date_;
    QTime time_{0, 0};
    int microseconds_ = 0;
    bool isUtc_ = false;
};

}  // namespace puzzlehall
