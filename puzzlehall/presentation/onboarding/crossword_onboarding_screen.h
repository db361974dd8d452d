#pragma once

#include "puzzlehall/presentation/framework/user_management_mixin.h"
#include "puzzlehall/presentation/onboarding/getting_started_screen.h"

namespace puzzlehall {

/// The tour: six pages of tips, shown over the screen whose view model it is given.
class CrosswordOnboardingScreen : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened in C++")

public:
    /// `navigate` is run by "Start playing", here and in the guide that "Read more" opens.
    CrosswordOnboardingScreen(std::shared_ptr<UserManagementMixin> viewModel,
                              DialogAction navigate);

    Q_INVOKABLE static double widthFor(double screenWidth);

    Q_INVOKABLE void startPlaying();
    Q_INVOKABLE void readMore();
    Q_INVOKABLE void createAccount() { unawaited(viewModel_->onCreateAccount()); }

private:
    std::shared_ptr<UserManagementMixin> viewModel_;
    DialogAction navigate_;
};

}  // namespace puzzlehall
