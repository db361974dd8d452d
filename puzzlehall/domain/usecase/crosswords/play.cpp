/*
 * Opens, syncs, reveals and prints puzzles, and loads the player's statistics. Plays belong to an
 * anonymous id: without one, opening a puzzle goes on with an empty id, while syncing and loading
 * statistics do nothing.
 */
#include "puzzlehall/domain/usecase/crosswords/play.h"

#include "puzzlehall/domain/usecase/app/open_external_browser.h"
#include "puzzlehall/platform.h"

namespace puzzlehall {

Future<CrosswordResponse> GetCrosswordByID::execute() {
    const std::optional<Crossword> puzzle = co_await crosswords_->getCrossword(id_);
    if (!puzzle) {
        // An unknown puzzle ends the run before a state could be created for it.
        co_return CrosswordResponse();
    }
    const std::optional<User> user = co_await users_->getUser();
    const QString userID = user ? user->anonymousId.value_or("") : "";
    std::optional<CrosswordState> state =
        co_await crosswords_->getCrosswordState(puzzle->id, puzzle->type, userID);
    // Only a puzzle without a stored state gets a new one, so reopening goes on with the earlier
    // play.
    if (!state) {
        state = co_await crosswords_->createCrosswordState(userID, id_, puzzle->type);
    }
    co_return CrosswordResponse{puzzle, state};
}

Future<bool> SyncCrosswordStates::execute() {
    const std::optional<User> user = co_await users_->getUser();
    if (user && user->anonymousId) {
        co_await crosswords_->syncCrosswordStates(*user->anonymousId);
    }
    co_return true;
}

// `counter` names the field of the statistics that goes up by one. The host is told first, so when
// that fails nothing is counted or saved. A state without statistics is saved uncounted.
Future<bool> RevealCrossword::reveal(QString method, qint64 CrosswordStats::* counter) {
    co_await hostChannel("crossword").send(method);
    if (state_->stats) {
        ++((*state_->stats).*counter);
    }
    co_await make<SaveCrosswordState>(*state_, locate<CrosswordRepository>())->execute();
    co_return true;
}

PrintPuzzle::PrintPuzzle(QString id, PrintPuzzleStyle style, const QString& gameType)
    : id_(std::move(id)),
      style_(style),
      type_(gameType == kQuickCrossType ? PrintPuzzleType::quickCross
                                        : PrintPuzzleType::crossword) {}

void PrintPuzzle::execute() const {
    // The id "a/b" gives /game/a%2Fb?print=blank for a blank crossword. All three texts go into
    // one arg() call because a chained call would take the %2 of the encoded id for a place
    // marker.
    const QString page = QString("/%1/%2?print=%3")
                             .arg(type_ == PrintPuzzleType::quickCross ? "quick-cross" : "game",
                                  QString::fromLatin1(QUrl::toPercentEncoding(id_)),
                                  style_ == PrintPuzzleStyle::blank ? "blank" : "complete");
    make<DangerouslyOpenExternalBrowser>(pageOf(settings().puzzlesSite, page))->execute();
}

Future<std::optional<GameStats>> GetGameStats::execute() const {
    return user_.anonymousId ? crosswords_->loadGameStats(gameType_, *user_.anonymousId)
                             : resolved(std::optional<GameStats>());
}

}  // namespace puzzlehall
