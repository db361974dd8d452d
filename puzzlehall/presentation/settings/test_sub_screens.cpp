/*
 * Opens the completion dialog on a test view model filled from the form, so its variants can be
 * seen without solving a puzzle.
 */
#include "puzzlehall/presentation/settings/test_sub_screens.h"

#include "puzzlehall/presentation/play/dialogs/congrats_dialog.h"
#include "puzzlehall/presentation/play/dialogs/test_congrats_view_model.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

void CongratsScreenTestViewScreen::showCongrats() {
    // The times are passed on as typed, without a check, so a field left blank arrives as an empty
    // text.
    const TestCongratsViewModel::Values values{
        .hours = hours_,
        .minutes = minutes_,
        .seconds = seconds_,
        .regStatus = registered_ ? RegistrationStatus::registered : RegistrationStatus::anonymous,
        .isNewRecord = personalRecord_,
        .showRating = showRating_};
    unawaited(navigator().showDialog(make<CongratsDialog>(make<TestCongratsViewModel>(values))));
}

}  // namespace puzzlehall
