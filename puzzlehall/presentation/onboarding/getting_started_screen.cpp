/*
 * Runs the guide's buttons through the actions its opener supplied, and reports a dismissal before
 * closing.
 */
#include "puzzlehall/presentation/onboarding/getting_started_screen.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"

namespace puzzlehall {

// The three actions have the same type, so swapping two of them still compiles; callers must keep
// this order.
GettingStartedScreen::GettingStartedScreen(DialogAction startPlaying, DialogAction takeTheTour,
                                           DialogAction createAccount)
    : Screen("GettingStartedDialog"),
      startPlaying_(std::move(startPlaying)),
      takeTheTour_(std::move(takeTheTour)),
      createAccount_(std::move(createAccount)) {}

void GettingStartedScreen::run(const DialogAction& action) {
    // An action may close this dialog and carry on.
    const auto self = share(this);
    guarded([&] { action(*self); });
}

Future<void> GettingStartedScreen::dismiss() {
    co_await reportingFailure(
        make<LogAnalyticsEvent>("module_dismiss",
                                ValueMap{{"module_name", "getting_started_screen"}})
            ->execute());
    // Reached once the report has ended, so the dialog stays open until then.
    close();
}

}  // namespace puzzlehall
