#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "PuzzleScreenVM";
constexpr std::chrono::seconds kAutosavePeriod{30};

}  // namespace

void PuzzleScreenVM::enableAutosave() {
    if (!autosaveTimer_.isActive() && !isDisposed()) {
        autosaveTimer_ =
            locate<toolkit::Clock>()->every(kAutosavePeriod, [this] { unawaited(save()); });
    }
}

Future<void> PuzzleScreenVM::save() {
    if (co_await storeGrid()) {
        co_await make<SyncCrosswordStates>()->execute();
    }
}

Future<bool> PuzzleScreenVM::storeGrid() {
    // The same puzzle may be open twice, so the id alone does not tell whose grid answers.
    const bool mayStore = !channel_->isCovered(*this) && !isOutdated_;
    const std::optional<CrosswordState> grid = co_await channel_->platformGameState();
    if (!mayStore || !gameState || !gameState->startDate || !grid || grid->state.isEmpty() ||
        grid->gameDataID != gameState->gameDataID) {
        co_return false;
    }
    gameState->state = grid->state;
    gameState->revealedTiles = grid->revealedTiles;
    if (gameState->stats && grid->stats) {
        gameState->stats->completionPct = grid->stats->completionPct;
        gameState->stats->moves = grid->stats->moves;
    }
    gameState->timeSpent = elapsedSeconds();
    gameState->updateDate = dateService_->graphqlNow();
    co_await storeLocally(*gameState);
    co_return true;
}

Future<void> PuzzleScreenVM::storeLocally(CrosswordState state) {
    playClock_.noteStored(std::chrono::seconds(state.timeSpent));
    channel_->announceStored(*this, state.gameDataID);
    co_await make<SaveCrosswordState>(state, locate<CrosswordRepository>())->execute();
}

Future<void> PuzzleScreenVM::saveForNextPlayer() {
    // One change of player may come here twice, and a load under way has taken the grid away.
    if (savingForNextPlayer_ && !savingForNextPlayer_->isSettled()) {
        co_await *savingForNextPlayer_;
    } else if (!isBusy()) {
        savingForNextPlayer_ = reportingFailure(storeGridAndSynchronise());
        co_await *savingForNextPlayer_;
    }
}

Future<void> PuzzleScreenVM::storeGridAndSynchronise() {
    if (co_await storeGrid()) {
        // The grid is stored, and what is typed from now on would be lost to the load. The load
        // waits for the push, whose new copy on the server would otherwise win over the box's.
        setState(ViewState::Busy);
        co_await make<SyncCrosswordStates>()->execute();
    }
}

void PuzzleScreenVM::onStoredAbove(const QString& puzzleId) {
    if (gameState && gameState->gameDataID == puzzleId) {
        isOutdated_ = true;
    }
}

void PuzzleScreenVM::reloadIfOutdated() {
    if (isOutdated_ && puzzle && !isBusy()) {
        // The other screen has counted the time in which this one was covered.
        playClock_ = PlayClock(locate<toolkit::Clock>());
        unawaited(getPuzzleScreenData(puzzle->id));
    }
}

Future<void> PuzzleScreenVM::startOver() {
    isStarted_ = true;
    std::optional<CrosswordState> fresh = co_await channel_->platformGameState();
    unawaited(reports().reportPuzzleHint("Start Over"));
    if (fresh) {
        Log::I("state != null reset state in api", kTag, "startOver");
        fresh->state.clear();
        fresh->stats = CrosswordStats();
        fresh->status = kStatusInProgress;
        fresh->completeDate.reset();
        co_await storeLocally(*fresh);
        co_await make<SyncCrosswordStates>()->execute();
    } else {
        Log::I("state == null", kTag, "startOver");
    }
    gameState = fresh ? make<CrosswordState>(*fresh) : nullptr;
    playClock_.start();
    notifyListeners();
    // With this screen gone, the message would empty the grid of the play screen below.
    if (!isDisposed()) {
        channel_->send("startOver");
    }
}

Future<void> PuzzleScreenVM::revealLetter() {
    return reveal(&RevealCrossword::letter, "letter");
}

Future<void> PuzzleScreenVM::revealWord() {
    return reveal(&RevealCrossword::word, "word");
}

Future<void> PuzzleScreenVM::revealPuzzle() {
    return reveal(&RevealCrossword::puzzle, "puzzle");
}

Future<void> PuzzleScreenVM::reveal(Future<bool> (RevealCrossword::*part)(), QString hintType) {
    if (isRevealDisabled()) {
        co_return;
    }
    co_await std::invoke(part, make<RevealCrossword>(gameState));
    unawaited(reports().reportPuzzleHint(hintType));
    unawaited(save());
    notifyListeners();
}

}  // namespace puzzlehall
