/*
 * Pauses the play, offers a blank or a solved printout, and prints the choice that
 * `PlayMenu::showOn` hands back. A choice bypasses `resumeExternally`, so the pause from `start`
 * outlasts the printing.
 */
#include "puzzlehall/presentation/play/menus/print_menu.h"

#include "puzzlehall/domain/usecase/crosswords/play.h"

namespace puzzlehall {

// The status is read once, so an open menu does not follow a later registration.
PrintMenu::PrintMenu(const std::shared_ptr<PuzzleScreenVM>& viewModel, const QRectF& anchor)
    : PlayMenu("PrintMenuView", viewModel, anchor),
      isAnonymous_(viewModel->regStatus == RegistrationStatus::anonymous) {}

QString PrintMenu::textOf(PuzzlePrintItem item) {
    return item == PrintBlank ? "Print blank puzzle" : "Print complete answers";
}

void PrintMenu::start() {
    viewModel()->pauseExternally();
    viewModel()->hideKeyboard();
    unawaited(viewModel()->reports().reportOpenPrintMenu());
}

void PrintMenu::onCreateAccount() {
    close();
    unawaited(viewModel()->onCreateAccount());
    guarded([this] { viewModel()->reportCreateAccount("print_menu"); });
}

void PrintMenu::onSelected(int item) {
    const std::optional<Crossword>& puzzle = viewModel()->puzzle;
    // Printing needs the puzzle's id, so without one nothing is logged or printed.
    if (!puzzle || puzzle->id.isEmpty()) {
        return;
    }
    unawaited(
        viewModel()->reports().reportOpenPrintMenuLink(textOf(static_cast<PuzzlePrintItem>(item))));
    // `PrintBlank` gives the blank style; any other number gives the complete one.
    const auto style = item == PrintBlank ? PrintPuzzleStyle::blank : PrintPuzzleStyle::complete;
    PrintPuzzle(puzzle->id, style, puzzle->type).execute();
}

}  // namespace puzzlehall
