#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// How often the module has been started, this start included.
class GetLaunchCount {
public:
    explicit GetLaunchCount(
        std::shared_ptr<CrosswordRepository> crosswords = locate<CrosswordRepository>())
        : crosswords_(std::move(crosswords)) {}

    Future<qint64> execute() const { return crosswords_->getLaunchCount(); }

private:
    std::shared_ptr<CrosswordRepository> crosswords_;
};

}  // namespace puzzlehall
