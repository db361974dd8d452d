/*
 * Drives the dialog shown over a solved puzzle. Its texts are worked out on demand from the view
 * model, and `changed` makes QML read them again. That signal has two sources, the view model
 * itself and the user stream opened in `start`, because a player's sign-in can alter the message
 * and the account button while the dialog is open. The button handlers pair an action with an
 * analytics event.
 */
#include "puzzlehall/presentation/play/dialogs/congrats_dialog.h"

#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/framework/base_view_model.h"
#include "puzzlehall/router/routes.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/services/device.h"

namespace puzzlehall {

// The body must use `viewModel_`, since the parameter has been moved from. A view model that is no
// `BaseViewModel`, such as the preview's fixed values, gives null in the cast and is simply not
// connected.
CongratsDialog::CongratsDialog(std::shared_ptr<CongratsDialogMixin> viewModel)
    : Screen("CongratsDialogView"), viewModel_(std::move(viewModel)) {
    // The play's view model learns a new player's status only after the user stream has told of it.
    if (const auto* live = dynamic_cast<BaseViewModel*>(viewModel_.get())) {
        connect(live, &BaseViewModel::changed, this, &CongratsDialog::changed);
    }
}

void CongratsDialog::start() {
    unawaited(CongratsDialogMixin::reportImpression());
    userSubscription_ = make<GetUserStream>()->execute().listen([this](const std::optional<User>&) {
        unawaited(CongratsDialogMixin::reportImpression());
        emit changed();
    });
}

QString CongratsDialog::message() const {
    // The invitation outranks the record: a player who is not signed in does not see the record
    // text.
    if (!viewModel_->getUser().isSignedIn()) {
        return "Wanna check your stats?";
    }
    return viewModel_->isNewPersonalRecord() ? "New personal record!" : "";
}

QString CongratsDialog::accountButtonText() const {
    return isAnonymous() ? "Create free account" : "Save your stats";
}

Future<void> CongratsDialog::onClose() {
    close();
    co_await viewModel_->reportModalDismiss(CongratsDialogMixin::kModalName);
}

Future<void> CongratsDialog::onAccountButton() {
    // Tests the same status as `accountButtonText`, so the action matches the label on the button.
    if (isAnonymous()) {
        unawaited(viewModel_->onCreateAccount());
        co_await CongratsDialogMixin::reportRegistration();
    } else {
        unawaited(navigator().pushNamed(routes::kStats, viewModel_->getGameType()));
        co_await CongratsDialogMixin::reportTapEvent("see_stats");
    }
}

Future<void> CongratsDialog::onPlayAnother() {
    unawaited(navigator().pushReplacementNamed(routes::kArchives, viewModel_->getGameType()));
    co_await CongratsDialogMixin::reportTapEvent("play_another");
}

Future<void> CongratsDialog::onShare() {
    unawaited(CongratsDialogMixin::reportTapEvent("social_share"));
    co_await locate<toolkit::DeviceClient>()->share(
        "I just solved today's Pellridge Daily Crossword Puzzle in " + completionTime() +
        ". Play the puzzle here to see if you can beat me. " +
        pageOf(settings().puzzlesSite, "/").toString());
}

Future<void> CongratsDialog::onRate() {
    // The store can be opened only once the id is known, so this lookup is awaited first.
    const QString appId = co_await make<GetAppPackageName>()->execute();
    unawaited(locate<toolkit::DeviceClient>()->openStoreReview(appId, appId));
    co_await CongratsDialogMixin::reportTapEvent("rate");
}

}  // namespace puzzlehall
