/*
 * Runs the tour dialog and its way into the written guide. The two can lead back and forth:
 * readMore() closes the tour and opens the guide, whose tour button closes the guide and opens a
 * new tour with the same view model and action.
 */
#include "puzzlehall/presentation/onboarding/crossword_onboarding_screen.h"

#include "puzzlehall/platform.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {
namespace {

constexpr double kWidthFraction = 0.6;
constexpr double kMinimumWidth = 375;

}  // namespace

CrosswordOnboardingScreen::CrosswordOnboardingScreen(std::shared_ptr<UserManagementMixin> viewModel,
                                                     DialogAction navigate)
    : Screen("OnboardingDialog"),
      viewModel_(std::move(viewModel)),
      navigate_(std::move(navigate)) {}

double CrosswordOnboardingScreen::widthFor(double screenWidth) {
    // At least 375 wide, but never wider than the screen: 1000 gives 600, 500 gives 375, and 320
    // gives 320.
    return std::min(screenWidth, std::max(kWidthFraction * screenWidth, kMinimumWidth));
}

void CrosswordOnboardingScreen::startPlaying() {
    // The action may close this dialog, so this reference keeps it alive until the call returns.
    const auto self = share(this);
    hostChannel("analytics").send("puzzleTutorialComplete").ignoreFailure();
    guarded([&] { navigate_(*self); });
}

void CrosswordOnboardingScreen::readMore() {
    const auto self = share(this);
    close();
    // The callbacks hold `self`, so the closed tour lives on while the guide may still need its
    // view model and action.
    unawaited(navigator().showDialog(make<GettingStartedScreen>(
        [self](Screen& guide) {
            self->viewModel_->onPlayButtonPressed();
            self->navigate_(guide);
        },
        [self](Screen& guide) {
            guide.close();
            unawaited(guide.navigator().showDialog(
                make<CrosswordOnboardingScreen>(self->viewModel_, self->navigate_)));
        },
        [self](Screen&) { self->createAccount(); })));
}

}  // namespace puzzlehall
