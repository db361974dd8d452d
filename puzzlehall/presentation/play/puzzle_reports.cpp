/*
 * Builds and logs the analytics events of a puzzle. A `PuzzleReports` captures the puzzle's data
 * when it is made, and its methods send that data, with one more entry where the event needs it.
 * It does not follow a later change of puzzle, so a new one has to be made after another load.
 */
#include "puzzlehall/presentation/play/puzzle_reports.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/crosswords/preferences.h"

namespace puzzlehall {
namespace {

ValueMap getPuzzleData(const std::optional<Crossword>& puzzle) {
    const QString missing = "Puzzle Not Found";
    // Without a puzzle the name, id and constructor read "Puzzle Not Found", but the date is
    // empty.
    return {{"puzzle_name", puzzle ? puzzle->title : missing},
            {"puzzle_id", puzzle ? puzzle->id : missing},
            {"puzzle_date", dateOf(puzzle)},
            {"puzzle_constructor", puzzle ? puzzle->author : missing}};
}

// Takes its parameters by value, because it suspends while the last mode is read, and the
// `PuzzleReports` they came from may be a temporary that is gone by then.
Future<void> reportCompletion(ValueMap parameters) {
    parameters.set("play_mode_selection", labelOf(co_await make<GetLastGameplayMode>()->execute()));
    co_await make<LogAnalyticsEvent>("complete_puzzle", parameters)->execute();
}

}  // namespace

QString labelOf(GameplayMode mode) {
    if (mode == GameplayMode::custom) {
        return "Custom Mode";
    }
    // Any mode but custom and casual is labelled as expert.
    return mode == GameplayMode::casual ? "Casual Mode" : "Expert Mode";
}

QString dateOf(const std::optional<Crossword>& puzzle) {
    return puzzle ? puzzle->date.date().toString(Qt::ISODate) : QString();
}

PuzzleReports::PuzzleReports(const std::optional<Crossword>& puzzle)
    : puzzleData_(getPuzzleData(puzzle)) {}

Future<void> PuzzleReports::reportScreenView() const {
    return make<LogAnalyticsScreenView>(puzzleDataWith("screen_name", "puzzle_screen"))->execute();
}

Future<void> PuzzleReports::reportCompletePuzzleAnalytics() const {
    return reportCompletion(puzzleData_);
}

Future<void> PuzzleReports::reportOpenPuzzleHint() const {
    return make<LogAnalyticsEvent>("open_puzzle_hints", puzzleData_)->execute();
}

Future<void> PuzzleReports::reportPuzzleHint(const QString& type) const {
    return make<LogAnalyticsEvent>("get_puzzle_hint", puzzleDataWith("hint_type", type))->execute();
}

Future<void> PuzzleReports::reportOpenPrintMenu() const {
    return make<LogAnalyticsEvent>("open_print_menu", puzzleData_)->execute();
}

Future<void> PuzzleReports::reportOpenPrintMenuLink(const QString& text) const {
    return make<LogAnalyticsEvent>("print_selection", puzzleDataWith("click_text", text))
        ->execute();
}

ValueMap PuzzleReports::puzzleDataWith(const QString& key, const QString& value) const {
    // Changes a copy, so one event's extra entry does not turn up in the next.
    ValueMap parameters = puzzleData_;
    parameters.set(key, value);
    return parameters;
}

}  // namespace puzzlehall
