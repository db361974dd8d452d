/*
 * Reads and changes the play settings, with the stored preferences as the source of truth. Setters
 * that store a value do so first, and syncPreferences then reads the fields back instead of
 * copying the argument. The grid keeps its own copy of some settings and is told of changes
 * through channel_.
 */
#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"

namespace puzzlehall {
namespace {

// The repository goes last, after any inputs, so a use case run this way must take it as its final
// constructor argument.
template <typename UseCase, typename... Input>
auto run(Input... input) {
    return make<UseCase>(input..., locate<CrosswordRepository>())->execute();
}

}  // namespace

// The fields change one by one across several waits, and listeners are not told here; callers
// notify once all are read.
Future<void> PuzzleScreenVM::syncPreferences() {
    showMistakes = co_await run<GetShowMistakes>();
    showTimer = co_await run<GetShowTimer>();
    co_await run<GetSystemKeyboard>();
    skipFilledSquares = co_await run<GetSkipFilledSquares>();
    jumpToNextClue = co_await run<GetJumpToNextClue>();
    gameplayMode = co_await make<GetLastGameplayMode>()->execute();
}

Future<void> PuzzleScreenVM::refreshSettings() {
    co_await syncPreferences();
    notifyListeners();
}

Future<void> PuzzleScreenVM::setGameplayMode(GameplayMode mode) {
    // Casual turns mistakes on and the timer off, and expert does the reverse.
    co_await run<ToggleShowMistakes>(mode == GameplayMode::casual);
    co_await run<ToggleShowTimer>(mode == GameplayMode::expert);
    co_await syncPreferences();
    channel_->send("toggleShowMistakes", showMistakes);
    notifyListeners();
}

Future<void> PuzzleScreenVM::toggleShowTimer(bool value) {
    co_await run<ToggleShowTimer>(value);
    co_await syncPreferences();
    // resume keeps an external pause in force, so changing the timer does not restart a game the
    // player has paused.
    resume();
    notifyListeners();
}

Future<void> PuzzleScreenVM::toggleShowMistakes(bool value) {
    co_await run<ToggleShowMistakes>(value);
    channel_->send("toggleShowMistakes", value);
    co_await refreshSettings();
}

Future<void> PuzzleScreenVM::toggleSkipFilledSquares(bool value) {
    co_await run<ToggleSkipFilledSquares>(value);
    channel_->send("toggleSkipFilledSquares", value);
    co_await refreshSettings();
}

Future<void> PuzzleScreenVM::toggleJumpToNextClue(bool value) {
    co_await run<ToggleJumpToNextClue>(value);
    channel_->send("toggleJumpToNextClue", value);
    co_await refreshSettings();
}

Future<void> PuzzleScreenVM::toggleZoomIntoActiveArea(bool value) {
    // Nothing is stored here. zoomIntoActiveArea changes when the host answers with
    // setZoomIntoActiveArea.
    channel_->send("toggleZoomIntoActiveArea", value);
    co_await refreshSettings();
}

}  // namespace puzzlehall
