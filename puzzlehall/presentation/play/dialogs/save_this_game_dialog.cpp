/*
 * Pauses the play and its ad while the player decides whether to make an account. Closing only
 * dismisses the dialog and reports that, whereas the other three answers go through
 * `reportModalClicked` and end with `leavePuzzle`.
 */
#include "puzzlehall/presentation/play/dialogs/save_this_game_dialog.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/router/routes.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

SaveThisGameDialog::SaveThisGameDialog(std::shared_ptr<PuzzleScreenVM> viewModel)
    : Screen("SaveThisGameDialogView"), viewModel_(std::move(viewModel)) {}

void SaveThisGameDialog::start() {
    viewModel_->pause(/*shouldNotify=*/false);
    viewModel_->pauseAd();
}

Future<void> SaveThisGameDialog::onClose() {
    close();
    co_await viewModel_->reportModalDismiss(kModalName);
}

Future<void> SaveThisGameDialog::onCreateAccount() {
    close();
    unawaited(viewModel_->onCreateAccount());
    co_await reportModalClicked("Create free account");
}

Future<void> SaveThisGameDialog::onSignIn() {
    close();
    unawaited(viewModel_->signIn());
    co_await reportModalClicked("Sign in");
}

Future<void> SaveThisGameDialog::onNoThanks() {
    // Going back to the home route takes this dialog away too, so there is no `close` here.
    navigator().popUntil(routes::kHome);
    co_await reportModalClicked("No thanks");
}

Future<void> SaveThisGameDialog::reportModalClicked(QString text) {
    const ValueMap parameters{{"modal_name", kModalName}, {"click_text", text}};
    // Awaited first, so the host is told to leave only after the logging has ended.
    co_await reportingFailure(make<LogAnalyticsEvent>("modal_cta", parameters)->execute());
    viewModel_->leavePuzzle();
}

}  // namespace puzzlehall
