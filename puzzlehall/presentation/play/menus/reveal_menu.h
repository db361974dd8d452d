#pragma once

#include "puzzlehall/presentation/play/menus/play_menu.h"

namespace puzzlehall {

/// Reveals a letter, a word or the puzzle, or starts over. The clock runs on while it is open.
class RevealMenu : public puzzlehall::PlayMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Menus are opened in C++")
    Q_PROPERTY(bool loading MEMBER isLoading_ CONSTANT)
    Q_PROPERTY(bool puzzleRevealed MEMBER isPuzzleRevealed_ CONSTANT)

public:
    enum HelpItem { RevealLetter, RevealWord, RevealPuzzle, StartOver };
    Q_ENUM(HelpItem)

    RevealMenu(const std::shared_ptr<PuzzleScreenVM>& viewModel, const QRectF& anchor);

    Q_INVOKABLE void choose(puzzlehall::RevealMenu::HelpItem item) {
        closeWith(static_cast<int>(item));
    }

private:
    void start() override;
    void onSelected(int item) override;

    bool isLoading_;
    bool isPuzzleRevealed_;
};

}  // namespace puzzlehall
