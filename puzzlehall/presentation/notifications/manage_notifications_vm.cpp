/*
 * Loads the two reminder switches and the reminder time, stores changes to them, and passes the
 * daily reminder on to UpdateDailyReminder. The fields are set before the matching store call, and
 * setDailyReminderAirshipTags() reads them, so they must be current when it runs. Busy and Idle
 * mark the stretches of waiting.
 */
#include "puzzlehall/presentation/notifications/manage_notifications_vm.h"

#include "puzzlehall/domain/usecase/notifications/reminders.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {

Future<void> ManageNotificationsVM::getManageNotificationsData() {
    setState(ViewState::Busy);
    regStatus = (co_await make<GetUserRegistration>()->execute()).status;
    puzzleReminder_ = co_await crosswords_->getPuzzleNotificationEnabled();
    startedPuzzleReminder_ =
        co_await crosswords_->getStartedPuzzleCompletionReminderNotificationsEnabled();
    reminderTime_ = co_await crosswords_->getNotificationTimeOfDay();
    setState(ViewState::Idle);
}

Future<bool> ManageNotificationsVM::enableNotifications() {
    // No answer from the push client counts as permission; an explicit false alone is a refusal.
    co_return (co_await locate<toolkit::PushClient>()->setUserNotificationsEnabled(true))
        .value_or(true);
}

Future<bool> ManageNotificationsVM::updatePuzzleNotificationEnabled(bool value) {
    const bool allowed = co_await enableNotifications();
    // A refusal shows the switch as off whatever was asked. This must precede
    // setDailyReminderAirshipTags(), which reads the field.
    puzzleReminder_ = allowed && value;
    if (allowed) {
        co_await crosswords_->setPuzzleNotificationEnabled(value);
        co_await setDailyReminderAirshipTags();
    }
    notifyListeners();
    co_return allowed;
}

Future<bool> ManageNotificationsVM::updateStartedPuzzleCompletionReminderNotificationsEnabled(
    bool value) {
    const bool allowed = co_await enableNotifications();
    startedPuzzleReminder_ = allowed && value;
    if (allowed) {
        co_await crosswords_->setStartedPuzzleCompletionReminderNotificationsEnabled(value);
    }
    notifyListeners();
    co_return allowed;
}

Future<void> ManageNotificationsVM::updateReminderTime(TimeOfDay time) {
    reminderTime_ = time;
    co_await crosswords_->setNotificationTimeOfDay(time);
    co_await setDailyReminderAirshipTags();
}

Future<void> ManageNotificationsVM::setDayPeriod(DayPeriod period) {
    // Choosing the half already in force does nothing; otherwise the addition would move the time
    // out of it.
    if ((period == DayPeriod::pm) != isAfternoon()) {
        setState(ViewState::Busy);
        // Twelve hours on, wrapped at midnight: 8:30 becomes 20:30, and 20:30 gives 32 % 24, so
        // 8:30 again.
        co_await updateReminderTime({(reminderTime_.hour + 12) % 24, reminderTime_.minute});
        setState(ViewState::Idle);
    }
}

Future<void> ManageNotificationsVM::setDailyReminderAirshipTags() {
    setState(ViewState::Busy);
    // With the daily reminder switched off no time is passed, though reminderTime_ keeps its value
    // for later.
    co_await make<UpdateDailyReminder>()->execute(puzzleReminder_ ? std::optional(reminderTime_)
                                                                  : std::nullopt);
    setState(ViewState::Idle);
}

TimeOfDay ManageNotificationsVM::timeAt(int hourOfPeriod) const {
    // The remainder turns 12 into 0 before the half is added: 12 gives 0 in the morning and 12 in
    // the afternoon, 3 gives 3 or 15. The minutes are always reset to 0.
    return {hourOfPeriod % 12 + (isAfternoon() ? 12 : 0), 0};
}

QString ManageNotificationsVM::getHumanReadableTime() const {
    // 20:05 reads "08 : 05"; the half of the day is not in the text but in isAfternoon().
    return QString::asprintf("%02d : %02d", hourOfPeriod(), reminderTime_.minute);
}

Future<void> ManageNotificationsVM::onAuthenticationChanged(RegistrationStatus status) {
    updateReminders(status);
    regStatus = status;
    setState(ViewState::Idle);
    co_await getManageNotificationsData();
    tellNavBar(status);
    notifyListeners();
}

}  // namespace puzzlehall
