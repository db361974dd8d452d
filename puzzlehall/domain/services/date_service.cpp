#include "puzzlehall/domain/services/date_service.h"

#include <algorithm>

#include "puzzlehall/locator.h"
#include "puzzlehall/utils/iso_date_time.h"

namespace puzzlehall {
namespace {

IsoDateTime dateOf(const ValueMap& puzzle) {
    return IsoDateTime::parse(puzzle[u"date"].asText());
}

bool skipsDay(const ValueMap& newer, const ValueMap& older) {
    return dateOf(older).date().addDays(1) != dateOf(newer).date();
}

}  // namespace

DateServiceImpl::DateServiceImpl() : clock_(locate<toolkit::Clock>()) {}

QList<ValueMap> DateServiceImpl::longestConsecutive(const QList<ValueMap>& puzzles) const {
    const auto lastOfRun = std::ranges::adjacent_find(puzzles, skipsDay);
    return lastOfRun == puzzles.end() ? puzzles : QList<ValueMap>(puzzles.begin(), lastOfRun + 1);
}

std::strong_ordering DateServiceImpl::CrosswordsSorter(const ValueMap& a, const ValueMap& b) const {
    return dateOf(b) <=> dateOf(a);
}

bool DateServiceImpl::isTodayOrFuture(const QString& date) const {
    const QDate day = IsoDateTime::parse(date).date();
    return day == clock_->nowUtc().date() || day > clock_->now().date();
}

QString DateServiceImpl::graphqlFormat(const QDateTime& time) const {
    return time.toUTC().toString(Qt::ISODate);
}

QString DateServiceImpl::graphqlNow() const {
    return graphqlFormat(clock_->nowUtc());
}

}  // namespace puzzlehall
