#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// Switches between the production and the staging server. The player is signed out, nothing of the
/// old server's stays in the boxes, and the configuration is loaded again. A step that fails stops
/// the switch there.
class ToggleUseProdEnvironment : public SharedObject {
public:
    explicit ToggleUseProdEnvironment(
        bool useProd,
        std::shared_ptr<CrosswordRepository> crosswords = locate<CrosswordRepository>())
        : useProd_(useProd), crosswords_(std::move(crosswords)) {}

    Future<void> execute() const;

private:
    bool useProd_;
    std::shared_ptr<CrosswordRepository> crosswords_;
};

}  // namespace puzzlehall
