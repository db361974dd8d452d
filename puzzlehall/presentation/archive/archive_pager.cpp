#include "puzzlehall/presentation/archive/archive_pager.h"

#include "puzzlehall/domain/usecase/crosswords/get_archives.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr int kPuzzleRole = Qt::UserRole;
constexpr int kRowsAhead = 4;
constexpr int kHeadingRows = 2;
constexpr int kGridFillers = 2;

}  // namespace

ArchivePager::ArchivePager(std::shared_ptr<ArchiveListing> listing, ArchiveFilter filter,
                           Layout layout)
    : listing_(std::move(listing)), filter_(std::move(filter)), layout_(layout) {}

Future<void> ArchivePager::fetchPage() {
    if (status_ == Status::Ended) {
        co_return;
    }
    Log::I(QString("_fetchPage: %1").arg(nextPage_), kArchiveLogTag);
    if (status_ == Status::Fetching) {
        Log::I("pager already fetching something", kArchiveLogTag);
        co_return;
    }
    setStatus(Status::Fetching);
    try {
        // When the filter leaves nothing of a page, no new row would ask for the one after it.
        for (bool done = false; !done && !isDisposed_;) {
            Log::I("_fetchPage", kArchiveLogTag);
            done = take(co_await listing_->page(filter_, nextPage_));
        }
    } catch (...) {
        setStatus(Status::Failed);
        throw;
    }
}

Future<void> ArchivePager::onRowShown(int index) {
    // The view is in the middle of its layout, which the start of a fetch would change.
    co_await toolkit::nextTurn();
    if (status_ == Status::Open && index >= rows_.size() - kRowsAhead) {
        unawaited(fetchPage());
    }
}

bool ArchivePager::take(const ArchivePage& page) {
    // A puzzle published between two fetches pushes the end of one page onto the next.
    QList<GameSummaryListItem> fresh;
    for (const GameSummaryListItem& row : page.rows) {
        if (!shownIds_.contains(row.gameSummary.id)) {
            shownIds_.insert(row.gameSummary.id);
            fresh.append(row);
        }
    }
    // A filter may leave nothing but such a repeat of one page. A server that goes on repeating
    // itself would be asked for ever.
    const bool onlyRepeats = fresh.isEmpty() && !page.rows.isEmpty();
    const bool ends = isLast(page) || (onlyRepeats && lastPageOnlyRepeated_);
    lastPageOnlyRepeated_ = onlyRepeats;
    ++nextPage_;
    Log::I(ends ? "append new items last page" : "append new items", kArchiveLogTag);

    if (!ends && fresh.isEmpty()) {
        return false;
    }
    if (ends && layout_ == Layout::Grid) {
        fresh.insert(fresh.size(), kGridFillers, GameSummaryListItem::blank());
    }
    append(fresh);
    setStatus(ends ? Status::Ended : Status::Open);
    return true;
}

bool ArchivePager::isLast(const ArchivePage& page) const {
    const int headings = layout_ == Layout::PhoneList && nextPage_ == 1 ? kHeadingRows : 0;
    return !page.hasMore && page.rows.size() + headings < GetArchives::kDefaultPageSize;
}

void ArchivePager::append(const QList<GameSummaryListItem>& rows) {
    if (!rows.isEmpty()) {
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(rows.size()) - 1);
        rows_.append(rows);
        endInsertRows();
    }
}

void ArchivePager::setStatus(Status status) {
    status_ = status;
    emit changed();
}

int ArchivePager::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ArchivePager::data(const QModelIndex& index, int role) const {
    if (role != kPuzzleRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const bool titledByDate = filter_.gameType == kQuickCrossType && layout_ != Layout::Grid;
    return QVariant::fromValue(ArchivePuzzle{rows_[index.row()], titledByDate});
}

QHash<int, QByteArray> ArchivePager::roleNames() const {
    return {{kPuzzleRole, "puzzle"}};
}

}  // namespace puzzlehall
