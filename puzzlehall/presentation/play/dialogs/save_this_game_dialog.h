#pragma once

#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "toolkit/navigation/screen.h"

namespace puzzlehall {

/// Offers an account to an anonymous player who is leaving a started play. The play stands still
/// while it is open.
class SaveThisGameDialog : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened in C++")

public:
    static constexpr auto kModalName = "save_this_game";

    explicit SaveThisGameDialog(std::shared_ptr<PuzzleScreenVM> viewModel);

    Q_INVOKABLE toolkit::Future<void> onClose();
    Q_INVOKABLE toolkit::Future<void> onCreateAccount();
    Q_INVOKABLE toolkit::Future<void> onSignIn();
    Q_INVOKABLE toolkit::Future<void> onNoThanks();

private:
    void start() override;
    /// Logs the button, and then tells the host that the player is leaving the puzzle.
    Future<void> reportModalClicked(QString text);

    std::shared_ptr<PuzzleScreenVM> viewModel_;
};

}  // namespace puzzlehall
