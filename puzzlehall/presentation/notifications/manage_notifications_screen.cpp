/*
 * Links the notification settings page to its view model. Both switches pass their change through
 * explainIfRefused(), which shows an alert and rebuilds the page when the system refuses. The hour
 * and the half of the day are changed separately, each keeping the other.
 */
#include "puzzlehall/presentation/notifications/manage_notifications_screen.h"

namespace puzzlehall {

ManageNotificationsScreen::ManageNotificationsScreen()
    : BaseView("ManageNotificationsPage", locate<ManageNotificationsVM>()) {}

void ManageNotificationsScreen::onScreenReady() {
    unawaited(viewModel()->getManageNotificationsData());
}

Future<void> ManageNotificationsScreen::switchPuzzleReminder(bool value) {
    return explainIfRefused(viewModel()->updatePuzzleNotificationEnabled(value));
}

Future<void> ManageNotificationsScreen::switchStartedPuzzleReminder(bool value) {
    return explainIfRefused(
        viewModel()->updateStartedPuzzleCompletionReminderNotificationsEnabled(value));
}

Future<void> ManageNotificationsScreen::explainIfRefused(Future<bool> change) {
    // The change is awaited first, so the test for the top page describes the stack after the
    // system has answered. A player who has left by then sees no alert.
    if (co_await change || !navigator().isTopPage(*this)) {
        co_return;
    }
    co_await navigator().showDialog(make<toolkit::Screen>("NotificationsDisabledAlert"));
    viewModel()->setState(ViewState::Idle);
    // Tested again, because the stack may have changed while the alert was open.
    if (navigator().isTopPage(*this)) {
        // A fresh screen reads the switches again.
        unawaited(navigator().pushReplacement(
            toolkit::Route::page(make<ManageNotificationsScreen>()).withoutTransition()));
    }
}

Future<void> ManageNotificationsScreen::chooseHour() {
    const Value hour =
        co_await navigator().showDialog(make<HourPickerDialog>(viewModel()->hourOfPeriod()));
    // Null means that the picker closed without a choice, and the time then stays as it is.
    if (!hour.isNull()) {
        const TimeOfDay time = viewModel()->timeAt(static_cast<int>(hour.asInteger()));
        unawaited(viewModel()->updateReminderTime(time));
        viewModel()->setState(ViewState::Idle);
    }
}

Future<void> ManageNotificationsScreen::choosePeriod(bool afternoon) {
    return viewModel()->setDayPeriod(afternoon ? DayPeriod::pm : DayPeriod::am);
}

}  // namespace puzzlehall
