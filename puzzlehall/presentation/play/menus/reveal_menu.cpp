/*
 * Turns the chosen item into a reveal or a restart of the play. Unlike the print and settings
 * menus, it does not pause the play in `start`.
 */
#include "puzzlehall/presentation/play/menus/reveal_menu.h"

namespace puzzlehall {

// Both flags are a snapshot from construction. The null checks come first, so a play without stats
// counts as not revealed, and one puzzle reveal is enough to set the second flag.
RevealMenu::RevealMenu(const std::shared_ptr<PuzzleScreenVM>& viewModel, const QRectF& anchor)
    : PlayMenu("RevealMenuView", viewModel, anchor),
      isLoading_(viewModel->isBusy()),
      isPuzzleRevealed_(viewModel->gameState && viewModel->gameState->stats &&
                        viewModel->gameState->stats->puzzleRevealsUsed >= 1) {}

void RevealMenu::start() {
    viewModel()->hideKeyboard();
    if (!isLoading_) {
        unawaited(viewModel()->reports().reportOpenPuzzleHint());
    }
}

void RevealMenu::onSelected(int item) {
    switch (static_cast<HelpItem>(item)) {
        case RevealLetter:
            unawaited(viewModel()->revealLetter());
            break;
        case RevealWord:
            unawaited(viewModel()->revealWord());
            break;
        case RevealPuzzle:
            unawaited(viewModel()->revealPuzzle());
            break;
        case StartOver:
            unawaited(viewModel()->startOver());
            break;
    }
    // Runs without waiting for the reveal or restart to end.
    viewModel()->resume();
}

}  // namespace puzzlehall
