#pragma once

#include "puzzlehall/prelude.h"
#include "puzzlehall/presentation/shared/game_summary_collection.h"

/// The home screen's analytics events. Each future ends when its event has been logged.
namespace puzzlehall::home_analytics {

Future<void> reportScreenView();
Future<void> reportStartPlayingAnalytics(const QString& mode, const GameSummaryListItem& item);
Future<void> reportViewPuzzleFromArchive(const GameSummaryListItem& item);
Future<void> reportViewPuzzleGuide();
Future<void> reportTakeTheTour();
Future<void> reportViewPuzzleArchive();

}  // namespace puzzlehall::home_analytics
