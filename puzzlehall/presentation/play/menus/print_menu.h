#pragma once

#include "puzzlehall/presentation/play/menus/play_menu.h"

namespace puzzlehall {

/// Opens a printable page for a registered player, and asks anyone else to register. Printing
/// leaves the play paused.
class PrintMenu : public puzzlehall::PlayMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Menus are opened in C++")
    Q_PROPERTY(bool anonymous MEMBER isAnonymous_ CONSTANT)

public:
    enum PuzzlePrintItem { PrintBlank, PrintComplete };
    Q_ENUM(PuzzlePrintItem)

    PrintMenu(const std::shared_ptr<PuzzleScreenVM>& viewModel, const QRectF& anchor);

    Q_INVOKABLE static QString textOf(puzzlehall::PrintMenu::PuzzlePrintItem item);
    Q_INVOKABLE void choose(puzzlehall::PrintMenu::PuzzlePrintItem item) {
        closeWith(static_cast<int>(item));
    }
    Q_INVOKABLE void onCreateAccount();

private:
    void start() override;
    void onSelected(int item) override;

    bool isAnonymous_;
};

}  // namespace puzzlehall
