#include "puzzlehall/domain/entity/game_summary.h"

#include <array>

namespace puzzlehall {
namespace {

struct Spelling {
    GameState state;
    const char* status;
    const char* name;
};

constexpr std::array<Spelling, 4> kSpellings{{
    {GameState::None, "", "GameState.None"},
    {GameState::Started, kStatusStarted, "GameState.Started"},
    {GameState::InProgress, kStatusInProgress, "GameState.InProgress"},
    {GameState::Complete, kStatusCompleted, "GameState.Complete"},
}};

}  // namespace

GameState GameIndex(const QString& status) {
    for (const Spelling& spelling : kSpellings) {
        if (status == spelling.status || status == spelling.name) {
            return spelling.state;
        }
    }
    throw RangeError(QString("enum GameState contains no value '%1'").arg(status));
}

GameSummary GameSummary::of(const Crossword& puzzle, const CrosswordState& play) {
    return {
        .id = puzzle.id,
        .title = puzzle.title,
        .author = puzzle.author,
        .editor = puzzle.editor,
        .timeSpent = play.timeSpent,
        .completionPct = play.stats ? play.stats->completionPct : 0,
        .gameState = GameIndex(play.status),
        .date = puzzle.date.date(),
    };
}

}  // namespace puzzlehall
