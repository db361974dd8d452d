/*
 * Turns what the player does on the home screen into named analytics events, each sent by building
 * a use case and returning its future, so the caller decides whether to wait. Events go through
 * report(), except the screen view, which has its own use case.
 */
#include "puzzlehall/presentation/home/home_analytics.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"

namespace puzzlehall::home_analytics {
namespace {

// Events without details of their own go out with an empty map.
Future<void> report(const QString& event, const ValueMap& parameters = {}) {
    return make<LogAnalyticsEvent>(event, parameters)->execute();
}

// The constructor is the editor, or the author when the puzzle names no editor: author "A" with an
// empty editor is reported as "A".
ValueMap getPuzzleData(const QString& mode, const GameSummary& puzzle) {
    return {{"play_mode_selection", mode},
            {"puzzle_name", puzzle.title},
            {"puzzle_id", puzzle.id},
            {"puzzle_date", puzzle.dateText()},
            {"puzzle_constructor", puzzle.editor.isEmpty() ? puzzle.author : puzzle.editor}};
}

}  // namespace

Future<void> reportScreenView() {
    return make<LogAnalyticsScreenView>(ValueMap{{"screen_name", "start_screen"}})->execute();
}

Future<void> reportStartPlayingAnalytics(const QString& mode, const GameSummaryListItem& item) {
    return report("start_puzzle", getPuzzleData(mode, item.gameSummary));
}

Future<void> reportViewPuzzleFromArchive(const GameSummaryListItem& item) {
    const GameSummary& puzzle = item.gameSummary;
    return report("select_puzzle", {{"puzzle_name", puzzle.title},
                                    {"puzzle_id", puzzle.id},
                                    {"puzzle_date", puzzle.dateText()},
                                    {"puzzle_constructor", puzzle.editor}});
}

Future<void> reportViewPuzzleGuide() {
    return report("view_puzzle_guide");
}

Future<void> reportTakeTheTour() {
    return report("take_the_tour");
}

Future<void> reportViewPuzzleArchive() {
    return report("open_puzzle_archive");
}

}  // namespace puzzlehall::home_analytics
