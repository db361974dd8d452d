/*
 * Gives QML the read-only texts and the button actions of the completion dialog. The getters ask
 * the view model each time and cache nothing, so emitting `changed` is enough to refresh them.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "puzzlehall/presentation/play/dialogs/congrats_dialog_mixin.h"
#include "toolkit/navigation/screen.h"

namespace puzzlehall {

/// The dialog of a solved puzzle. It follows the player, who may register from it.
class CongratsDialog : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened in C++")
    Q_PROPERTY(QString completionTime READ completionTime NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString accountButtonText READ accountButtonText NOTIFY changed)
    Q_PROPERTY(bool displayRating READ displayRating NOTIFY changed)

public:
    explicit CongratsDialog(std::shared_ptr<CongratsDialogMixin> viewModel);

    QString completionTime() const { return viewModel_->getCompletionTime(); }
    QString message() const;
    QString accountButtonText() const;
    bool displayRating() const { return viewModel_->displayRating(); }

    Q_INVOKABLE toolkit::Future<void> onClose();
    Q_INVOKABLE toolkit::Future<void> onAccountButton();
    Q_INVOKABLE toolkit::Future<void> onPlayAnother();
    Q_INVOKABLE toolkit::Future<void> onShare();
    Q_INVOKABLE toolkit::Future<void> onRate();

signals:
    void changed();

private:
    void start() override;
    // The stream's callback captures `this`, so the subscription must not outlive the dialog.
    void dispose() override { userSubscription_.cancel(); }
    // Tests the registration status, while `message` tests `isSignedIn`, so the two texts follow
    // different facts about the player.
    bool isAnonymous() const { return viewModel_->getRegStatus() == RegistrationStatus::anonymous; }

    // Shared, so that the view model lives as long as the dialog reads from it.
    std::shared_ptr<CongratsDialogMixin> viewModel_;
    Subscription userSubscription_;
};

}  // namespace puzzlehall
