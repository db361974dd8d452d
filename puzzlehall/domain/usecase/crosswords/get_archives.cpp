/*
 * Builds a page of puzzle rows in two ways. allByFilter() starts from the puzzles and looks up the
 * player's plays for them; getPuzzlesWithState() starts from the plays and uses the puzzle that
 * each carries. Both store hasMore_ just before they end, so read it only after the run. The page
 * number is fixed for each object.
 */
#include "puzzlehall/domain/usecase/crosswords/get_archives.h"

#include <algorithm>

#include "puzzlehall/domain/usecase/user/account.h"

namespace puzzlehall {
namespace {

Future<QString> ownerId() {
    const UserResponse response = co_await make<GetUser>()->execute();
    // A player without an anonymous id is looked up under an empty one.
    co_return response.user.anonymousId.value_or("");
}

std::optional<QString> statusOf(GameState gameState) {
    switch (gameState) {
        case GameState::Started:
            return kStatusStarted;
        case GameState::InProgress:
            return kStatusInProgress;
        case GameState::Complete:
            return kStatusCompleted;
        case GameState::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

Future<ArchivesResponse> GetArchives::allByFilter(bool includeTouched) {
    const QString userID = co_await ownerId();
    const QList<Crossword> puzzles =
        co_await crosswords_->getCrosswords(gameType_, pageSize_, page_);
    QStringList ids;
    std::ranges::transform(puzzles, std::back_inserter(ids), &Crossword::id);
    const QList<CrosswordState> plays =
        co_await crosswords_->getCrosswordStates(userID, ids, gameType_);

    ArchivesResponse response;
    for (const Crossword& puzzle : puzzles) {
        const auto play = std::ranges::find(plays, puzzle.id, &CrosswordState::gameDataID);
        // A puzzle without a play is paired with a default state, so it still gets a row.
        const GameSummary row =
            GameSummary::of(puzzle, play == plays.end() ? CrosswordState() : *play);
        if (includeTouched || row.gameState == GameState::None) {
            response.summaries.append(row);
        }
    }
    // Counts the puzzles before the filter: if 20 of 25 are touched, 5 rows remain but the page
    // was full. A last page that is exactly full also counts as having more.
    hasMore_ = puzzles.size() == pageSize_;
    co_return response;
}

Future<ArchivesResponse> GetArchives::getPuzzlesWithState(GameState gameState) {
    const QString userID = co_await ownerId();
    const QList<CrosswordState> plays = co_await crosswords_->getCrosswordsWithState(
        userID, gameType_, pageSize_, page_, statusOf(gameState));

    ArchivesResponse response;
    for (const CrosswordState& play : plays) {
        // A row needs the puzzle's data, so a play that comes without it is left out.
        if (play.gameData) {
            response.summaries.append(GameSummary::of(*play.gameData, play));
        }
    }
    hasMore_ = response.summaries.size() == pageSize_;
    co_return response;
}

}  // namespace puzzlehall
