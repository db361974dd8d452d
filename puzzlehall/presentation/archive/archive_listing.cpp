/*
 * Serves archive pages from a cache, and on a miss runs the `GetArchives` query that fits the
 * progress filter and stores the assembled rows with the `hasMore` flag.
 */
#include "puzzlehall/presentation/archive/archive_listing.h"

#include "puzzlehall/domain/usecase/crosswords/get_archives.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

// Page 2 of Completed gives "listitem_cache_2_Completed_" and then the game type. All three parts
// are needed, or one filter would be served another's rows.
QString cacheKey(int page, const ArchiveFilter& filter) {
    return QString("listitem_cache_%1_%2_%3")
        .arg(page)
        .arg(nameOf(filter.progress), filter.gameType);
}

Future<ArchivesResponse> run(GetArchives& archives, ProgressFilter progress) {
    switch (progress) {
        case ProgressFilter::Completed:
            return archives.getPuzzlesWithState(GameState::Complete);
        case ProgressFilter::Incomplete:
            return archives.getPuzzlesWithState(GameState::InProgress);
        case ProgressFilter::Unplayed:
            return archives.allByFilter(false);
        case ProgressFilter::All:
            break;
    }
    return archives.allByFilter(true);
}

}  // namespace

QStringList progressFilterNames() {
    return {"All Progress", "Completed", "Incomplete", "Unplayed"};
}

// Indexes by the enumerator's value, so Completed, which is 1, takes the second name.
QString nameOf(ProgressFilter progress) {
    return progressFilterNames().at(static_cast<int>(progress));
}

Future<ArchivePage> ArchiveListing::page(ArchiveFilter filter, int number) {
    const QString key = cacheKey(number, filter);
    if (cache_.contains(key)) {
        Log::I("return cache", kArchiveLogTag);
    } else {
        const auto archives = make<GetArchives>(filter.gameType, number);
        const ArchivesResponse response = co_await run(*archives, filter.progress);
        // Reached only when the fetch has succeeded, so after an exception the next call for this
        // key fetches again.
        cache_[key] = {GameSummaryCollection::assembleCollection(response), archives->hasMore()};
    }
    co_return cache_.value(key);
}

}  // namespace puzzlehall
