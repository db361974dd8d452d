#pragma once

#include <compare>
#include <memory>

#include "puzzlehall/prelude.h"
#include "toolkit/async/clock.h"

namespace puzzlehall {

/// The rules for puzzle dates and server timestamps. A puzzle map whose "date" is missing or does
/// not parse throws `TypeError` or `FormatError`.
class DateService {
public:
    virtual ~DateService() = default;

    /// Of puzzle maps ordered newest first, the leading run of consecutive calendar days.
    virtual QList<ValueMap> longestConsecutive(const QList<ValueMap>& puzzles) const = 0;

    /// Orders puzzle maps newest first.
    virtual std::strong_ordering CrosswordsSorter(const ValueMap& a, const ValueMap& b) const = 0;

    /// Whether a "yyyy-MM-dd" date is today's in UTC, or has not yet begun on the device.
    virtual bool isTodayOrFuture(const QString& date) const = 0;

    /// A server timestamp, such as 2024-03-02T04:30:00Z.
    virtual QString graphqlFormat(const QDateTime& time) const = 0;
    virtual QString graphqlNow() const = 0;
};

class DateServiceImpl final : public DateService {
public:
    DateServiceImpl();

    QList<ValueMap> longestConsecutive(const QList<ValueMap>& puzzles) const override;
    std::strong_ordering CrosswordsSorter(const ValueMap& a, const ValueMap& b) const override;
    bool isTodayOrFuture(const QString& date) const override;
    QString graphqlFormat(const QDateTime& time) const override;
    QString graphqlNow() const override;

private:
    std::shared_ptr<toolkit::Clock> clock_;
};

}  // namespace puzzlehall
