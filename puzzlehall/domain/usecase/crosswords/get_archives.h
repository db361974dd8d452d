#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/domain/entity/responses.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// One page of puzzle rows, counted from 1. A play with an unknown status fails with `RangeError`.
class GetArchives final : public SharedObject {
public:
    static constexpr int kDefaultPageSize = 25;

    GetArchives(QString gameType, int page, int pageSize = kDefaultPageSize)
        : gameType_(std::move(gameType)), page_(page), pageSize_(pageSize) {}

    /// The page's puzzles, or only those of them that the player has not touched.
    Future<ArchivesResponse> allByFilter(bool includeTouched);

    /// A page of the server's plays in that state; `GameState::None` stands for any.
    Future<ArchivesResponse> getPuzzlesWithState(GameState gameState);

    /// Whether the last run's page was full.
    bool hasMore() const { return hasMore_; }

private:
    QString gameType_;
    int page_;
    int pageSize_;
    bool hasMore_ = true;
    std::shared_ptr<CrosswordRepository> crosswords_ = locate<CrosswordRepository>();
};

}  // namespace puzzlehall
