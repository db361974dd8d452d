#pragma once

#include <optional>

#include "puzzlehall/prelude.h"
#include "puzzlehall/utils/iso_date_time.h"

namespace puzzlehall {

/// One player's statistics for one game type, as the server computes them. Times are in seconds.
struct GameStats {
    /// Every number is required. Throws `TypeError` or `FormatError`.
    static GameStats fromJson(const ValueMap& json);
    ValueMap toJson() const;

    std::optional<IsoDateTime> createDate;
    qint64 totalSolved = 0;
    double solveRate = 0;
    qint64 fastestTime = 0;
    qint64 averageTime = 0;
    qint64 currentStreak = 0;
    qint64 longestStreak = 0;
};

}  // namespace puzzlehall
