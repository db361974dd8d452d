#pragma once

#include <QAbstractListModel>
#include <QSet>

#include "puzzlehall/presentation/archive/archive_listing.h"
#include "puzzlehall/presentation/archive/archive_puzzle.h"

namespace puzzlehall {

/// The rows of one list or grid, which grow a page at a time as the player nears their end. Its one
/// role, "puzzle", is an `ArchivePuzzle`.
///
/// A pager keeps its filter and layout for life, and fetches one page at a time. A change of either
/// makes a new pager, so a late answer has no way into the wrong list.
class ArchivePager : public QAbstractListModel, public SharedObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ArchivesVM.setupPagingController")
    Q_PROPERTY(bool loadingFirstPage READ isLoadingFirstPage NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)

public:
    /// On a phone the heading and the filter bar scroll with the rows.
    enum class Layout { PhoneList, TabletList, Grid };
    Q_ENUM(Layout)

    ArchivePager(std::shared_ptr<ArchiveListing> listing, ArchiveFilter filter, Layout layout);

    /// Fetches the next page, or again the one that failed. Does nothing during a fetch or after
    /// the last page. A failure is shown, and passed on.
    Q_INVOKABLE toolkit::Future<void> fetchPage();
    /// The view has made the row. One near the end asks for the next page.
    Q_INVOKABLE toolkit::Future<void> onRowShown(int index);
    /// The view has gone: no further page is fetched.
    void dispose() { isDisposed_ = true; }

    bool isLoadingFirstPage() const { return status_ == Status::Fetching && rows_.isEmpty(); }
    bool isLoadingMore() const { return status_ == Status::Fetching && !rows_.isEmpty(); }
    bool hasFailed() const { return status_ == Status::Failed; }
    bool isEmpty() const { return status_ == Status::Ended && shownIds_.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    enum class Status { Open, Fetching, Failed, Ended };

    void setStatus(Status status);
    /// False when the page has neither added a row nor ended the list.
    bool take(const ArchivePage& page);
    bool isLast(const ArchivePage& page) const;
    void append(const QList<GameSummaryListItem>& rows);

    std::shared_ptr<ArchiveListing> listing_;
    ArchiveFilter filter_;
    Layout layout_;
    QList<GameSummaryListItem> rows_;
    QSet<QString> shownIds_;
    int nextPage_ = 1;
    Status status_ = Status::Open;
    bool lastPageOnlyRepeated_ = false;
    bool isDisposed_ = false;
};

}  // namespace puzzlehall
