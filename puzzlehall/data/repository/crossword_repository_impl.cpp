/*
 * Answers for puzzles from the box when it holds enough of them and from the content API
 * otherwise, storing what the API gives through readAndStore so that later calls can do without
 * the network. A failed request is caught where it is made, while stored records are read outside
 * the try blocks, so that a broken one fails the call. The requests here for plays and statistics
 * need the player's token, and their answers are passed on without being stored.
 */
#include "puzzlehall/data/repository/crossword_repository_impl.h"

#include <algorithm>
#include <array>

#include "puzzlehall/data/local/box_database.h"
#include "puzzlehall/data/network/capi_games_api.h"
#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

// Must stay in ascending order: the tick searches it by halves and takes the last entry as the day
// to stop.
constexpr std::array kSubscriptionDays{15, 31, 46, 61, 95, 196};
constexpr int kTicksPerDay = 10;

// Gives a short or empty page past the end of the run: with 10 to a page, page 3 starts at index
// 20, so a run of 25 gives 5 puzzles and a run of 12 gives none.
QList<Crossword> readPage(const QList<ValueMap>& run, qsizetype perPage, qsizetype pageNum) {
    QList<Crossword> page;
    for (const ValueMap& puzzle : run.mid(perPage * (pageNum - 1), perPage)) {
        page.append(Crossword::fromJson(puzzle));
    }
    return page;
}

// An unreadable play becomes an anonymous one, so that it neither loses the rest of the list nor
// shifts the plays after it.
CrosswordState readOrPlaceholder(const ValueMap& play) {
    try {
        return CrosswordState::fromJson(play);
    } catch (const Error&) {
        return CrosswordState::anonymous();
    }
}

}  // namespace

// plays_ is built from the member, as the parameter has been moved from by then. This relies on
// the header declaring database_ before plays_.
CrosswordRepositoryImpl::CrosswordRepositoryImpl(std::shared_ptr<CapiGamesApi> api,
                                                 std::shared_ptr<BoxDatabase> database)
    : api_(std::move(api)),
      database_(std::move(database)),
      dates_(locate<DateService>()),
      plays_(database_) {}

Future<QList<Crossword>> CrosswordRepositoryImpl::getCrosswords(QString type, int perPage,
                                                                int pageNum) {
    const QList<ValueMap> run = storedRun(type);
    // The emptiness test must come first, since first() needs an element. Page 3 of 10 needs a run
    // of 30; with 29 the server is asked. The product is widened so that it cannot overflow an
    // int.
    if (!run.isEmpty() && dates_->isTodayOrFuture(run.first()["date"].asText()) &&
        run.size() >= qsizetype{perPage} * pageNum) {
        co_return readPage(run, perPage, pageNum);
    }
    try {
        const bool production = co_await getUseProdEnvironment();
        const QList<ValueMap> maps =
            co_await api_->loadCrosswords(type, perPage, pageNum, production);
        QList<Crossword> page;
        for (const ValueMap& puzzle : maps) {
            // A puzzle that cannot be read ends the loop and gives the page from the stored run
            // instead, though the puzzles before it have been stored by then.
            page.append(readAndStore(puzzle, puzzle["id"].asText()));
        }
        co_return page.mid(0, perPage);
    } catch (const std::exception&) {
        co_return readPage(run, perPage, pageNum);
    }
}

Future<std::optional<Crossword>> CrosswordRepositoryImpl::getCrossword(QString id) {
    if (const std::optional<ValueMap> stored = database_->loadCrossword(id)) {
        co_return Crossword::fromJson(*stored);
    }
    std::optional<ValueMap> remote;
    try {
        remote = co_await api_->loadCrossword(id, co_await getUseProdEnvironment());
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    // An answer about another puzzle fails as any other answer that cannot be used.
    co_return remote && (*remote)["id"] == id ? readAndStore(*remote, id)
                                              : std::optional<Crossword>();
}

Future<QList<CrosswordState>> CrosswordRepositoryImpl::getCrosswordsWithState(
    QString userID, QString type, int perPage, int pageNum, std::optional<QString> status) {
    // Copied before the first wait, because jwtToken may change or be reset while the request is
    // under way.
    const std::optional<QString> token = jwtToken;
    if (!token) {
        co_return {};
    }
    try {
        const bool production = co_await getUseProdEnvironment();
        const QList<ValueMap> maps = co_await api_->loadCrosswordsWithState(
            type, pageNum, perPage, status, *token, userID, production);
        QList<CrosswordState> plays;
        std::ranges::transform(maps, std::back_inserter(plays), readOrPlaceholder);
        co_return plays;
    } catch (const std::exception&) {
        co_return {};
    }
}

Future<std::optional<GameStats>> CrosswordRepositoryImpl::loadGameStats(QString type,
                                                                        QString userID) {
    const std::optional<QString> token = jwtToken;
    if (!token) {
        co_return std::nullopt;
    }
    std::optional<ValueMap> stats;
    try {
        stats =
            co_await api_->loadGameStats(type, *token, userID, co_await getUseProdEnvironment());
    } catch (const std::exception& error) {
        Log::E(QString("error loading game stats: ") + error.what(), "CrosswordRepositoryImpl",
               "loadGameStats");
    }
    // Stands after the try block, so that unreadable statistics fail the call, while a failed
    // request is logged and gives none.
    co_return stats ? GameStats::fromJson(*stats) : std::optional<GameStats>();
}

Future<void> CrosswordRepositoryImpl::clearCrosswordStates() {
    plays_.clear();
    co_return;
}

Future<void> CrosswordRepositoryImpl::clearData() {
    // Not left to the database alone: clear() also advances the version by which requests under
    // way learn that their play is gone.
    plays_.clear();
    database_->removeAllCrosswordData();
    co_return;
}

Future<void> CrosswordRepositoryImpl::sendAdjustEventsOnlyDebug(bool enabled) {
    if (!enabled) {
        co_return;
    }
    // The timer is known by the index it is about to get, as a reference would not outlast the
    // vector's growth; so entries must not be removed. The count is held by pointer, since the
    // lambda's call operator is const.
    auto tick = [this, timer = debugTimers_.size(), count = make<int>(0)] {
        const int day = ++*count / kTicksPerDay;
        // Ticks 150 to 159 all divide to day 15, and the remainder lets only tick 150 report it.
        if (*count % kTicksPerDay != 0 || !std::ranges::binary_search(kSubscriptionDays, day)) {
            return;
        }
        unawaited(hostChannel("adjust").send("reportSubscriptionDaysAnalyticsDebugOnly", day));
        if (day == kSubscriptionDays.back()) {
            debugTimers_[timer].cancel();
        }
    };
    debugTimers_.push_back(locate<toolkit::Clock>()->every(std::chrono::seconds(1), tick));
}

// The front of the result must be its newest puzzle: getCrosswords compares that one with today
// and counts its pages from there.
QList<ValueMap> CrosswordRepositoryImpl::storedRun(const QString& type) const {
    QList<ValueMap> puzzles = database_->loadCrosswords(type);
    std::ranges::sort(puzzles, [this](const ValueMap& a, const ValueMap& b) {
        return std::is_lt(dates_->CrosswordsSorter(a, b));
    });
    return dates_->longestConsecutive(puzzles);
}

/// Reading comes first: one unreadable puzzle in the box would fail every later list.
Crossword CrosswordRepositoryImpl::readAndStore(const ValueMap& puzzle, const QString& id) {
    Crossword crossword = Crossword::fromJson(puzzle);
    unawaited(database_->saveCrossword(id, puzzle));
    return crossword;
}

}  // namespace puzzlehall
