#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/presentation/framework/user_management_mixin.h"

namespace puzzlehall {

enum class DayPeriod { am, pm };

/// The two reminder switches and the time of the daily reminder.
class ManageNotificationsVM : public UserManagementMixin {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made in C++")
    Q_PROPERTY(bool puzzleReminder MEMBER puzzleReminder_ NOTIFY changed)
    Q_PROPERTY(bool startedPuzzleReminder MEMBER startedPuzzleReminder_ NOTIFY changed)
    Q_PROPERTY(QString humanReadableTime READ getHumanReadableTime NOTIFY changed)
    Q_PROPERTY(bool afternoon READ isAfternoon NOTIFY changed)

public:
    Future<void> getManageNotificationsData();

    /// These give false, and store nothing, when the system refuses notifications.
    Future<bool> updatePuzzleNotificationEnabled(bool value);
    Future<bool> updateStartedPuzzleCompletionReminderNotificationsEnabled(bool value);

    Future<void> updateReminderTime(TimeOfDay time);
    Future<void> setDayPeriod(DayPeriod period);
    /// The whole hour that `hourOfPeriod`, from 1 to 12, means in the half of the day in force.
    TimeOfDay timeAt(int hourOfPeriod) const;

    QString getHumanReadableTime() const;
    bool isAfternoon() const { return reminderTime_.hour > 11; }
    int hourOfPeriod() const { return (reminderTime_.hour + 11) % 12 + 1; }

    Future<void> onCreateAccount() override { return createAccountAt("manage_notifications"); }
    Future<void> onAuthenticationChanged(RegistrationStatus status) override;

private:
    static Future<bool> enableNotifications();
    Future<void> setDailyReminderAirshipTags();

    std::shared_ptr<CrosswordRepository> crosswords_ = locate<CrosswordRepository>();
    bool puzzleReminder_ = false;
    bool startedPuzzleReminder_ = false;
    TimeOfDay reminderTime_{8, 0};
};

}  // namespace puzzlehall
