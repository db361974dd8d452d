/*
 * Shows a menu and, once it has closed, either resumes the play or passes the choice to the
 * subclass.
 */
#include "puzzlehall/presentation/play/menus/play_menu.h"

namespace puzzlehall {

PlayMenu::PlayMenu(QString view, std::shared_ptr<PuzzleScreenVM> viewModel, const QRectF& anchor,
                   Style style)
    : PopupMenu(std::move(view), anchor, style), viewModel_(std::move(viewModel)) {}

Future<void> PlayMenu::showOn(std::shared_ptr<toolkit::Navigator> navigator) {
    const Value choice = co_await navigator->showMenu(share(this));
    // The play may have been disposed while the menu was open.
    if (viewModel_->isDisposed()) {
        co_return;
    }
    // Tested for null, not zero, because 0 is a real choice, such as `PrintBlank`.
    if (choice.isNull()) {
        viewModel_->resumeExternally();
    } else {
        onSelected(static_cast<int>(choice.asInteger()));
    }
}

}  // namespace puzzlehall
