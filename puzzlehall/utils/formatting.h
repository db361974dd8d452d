#pragma once

#include <QDateTime>
#include <QString>

namespace puzzlehall {

/// "mm:ss", or "hh:mm:ss" from one hour on. The hours do not wrap.
QString toReadableTimeSpent(qint64 seconds);

/// Whether both fall on one calendar day, each read in its own time zone.
bool isSameDate(const QDateTime& first, const QDateTime& second);

/// Appends ".0" until the version has three parts.
QString semverPadded(QString version);

/// Trims each line and puts one space before it. A final line break adds one more space.
QString singleLine(const QString& text);

/// Writes a percentage as a whole number followed by " %".
class FormatPercentage {
public:
    explicit FormatPercentage(double percentage) : percentage_(percentage) {}

    QString execute() const;

private:
    double percentage_;
};

}  // namespace puzzlehall
