#pragma once

#include "puzzlehall/domain/entity/crossword.h"
#include "puzzlehall/domain/entity/game_options.h"

namespace puzzlehall {

/// "Casual Mode", "Expert Mode" or "Custom Mode", for the player and for analytics alike.
QString labelOf(GameplayMode mode);

/// The puzzle's date as "yyyy-MM-dd"; empty without a puzzle.
QString dateOf(const std::optional<Crossword>& puzzle);

/// The analytics events that describe a puzzle. Each ends when it is logged.
class PuzzleReports {
public:
    explicit PuzzleReports(const std::optional<Crossword>& puzzle);

    Future<void> reportScreenView() const;
    Future<void> reportCompletePuzzleAnalytics() const;
    Future<void> reportOpenPuzzleHint() const;
    Future<void> reportPuzzleHint(const QString& type) const;
    Future<void> reportOpenPrintMenu() const;
    Future<void> reportOpenPrintMenuLink(const QString& text) const;

private:
    ValueMap puzzleDataWith(const QString& key, const QString& value) const;

    ValueMap puzzleData_;
};

}  // namespace puzzlehall
