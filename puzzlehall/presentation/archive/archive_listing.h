#pragma once

#include <QHash>

#include "puzzlehall/presentation/shared/game_summary_collection.h"

namespace puzzlehall {

inline constexpr auto kArchiveLogTag = "ArchivesVM";

enum class ProgressFilter { All, Completed, Incomplete, Unplayed };

/// In the order of the enumeration.
QStringList progressFilterNames();
QString nameOf(ProgressFilter progress);

/// What the archive's two filters select.
struct ArchiveFilter {
    QString gameType = kCrosswordType;
    ProgressFilter progress = ProgressFilter::All;
};

struct ArchivePage {
    QList<GameSummaryListItem> rows;
    /// The listing came back full, however many rows the filter left of it.
    bool hasMore = false;
};

/// The archive's pages under every filter, each fetched once. To forget them, make a new listing:
/// a fetch that is under way then ends in the old one.
class ArchiveListing final : public SharedObject {
public:
    /// Pages count from 1. A failure is not remembered.
    Future<ArchivePage> page(ArchiveFilter filter, int number);

private:
    QHash<QString, ArchivePage> cache_;
};

}  // namespace puzzlehall
