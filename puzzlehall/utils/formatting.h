#pragma once

#include <QDateTime>
#include <QString>

namespace puzzlehall {

inline namespace ReadableTimeSpent {
/// "mm:ss", or "hh:mm:ss" from one hour on. The hours do not wrap.
QString toReadableTimeSpent(qint64 seconds);
}  // namespace ReadableTimeSpent

inline namespace DateOnlyCompare {
/// Whether both fall on one calendar day, each read in its own time zone.
bool isSameDate(const QDateTime& first, const QDateTime& second);
}  // namespace DateOnlyCompare

/// Appends ".0" until the version has three parts.
QString semverPadded(QString version);

inline namespace MultiLineTrim {
/// Trims each line and puts one space before it. A final line break adds one more space.
QString singleLine(const QString& text);
}  // namespace MultiLineTrim

/// Writes a percentage as a whole number followed by " %".
class FormatPercentage {
public:
    explicit FormatPercentage(double percentage) : percentage_(percentage) {}

    QString execute() const;

private:
    double percentage_;
};

}  // namespace puzzlehall
