#pragma once

#include "puzzlehall/presentation/framework/popup_menu.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"

namespace puzzlehall {

/// A popup menu that works on a play. Closing it without a choice resumes that play.
class PlayMenu : public puzzlehall::PopupMenu {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(puzzlehall::PuzzleScreenVM* viewModel READ viewModel CONSTANT)

public:
    PuzzleScreenVM* viewModel() const { return viewModel_.get(); }

    /// Ends when the menu has closed and the choice has been acted on.
    Future<void> showOn(std::shared_ptr<toolkit::Navigator> navigator);

protected:
    PlayMenu(QString view, std::shared_ptr<PuzzleScreenVM> viewModel, const QRectF& anchor,
             Style style = Style::Ordinary);

    /// `item` is the number that the menu was closed with.
    virtual void onSelected(int /*item*/) {}

private:
    std::shared_ptr<PuzzleScreenVM> viewModel_;
};

}  // namespace puzzlehall
