#pragma once

#include <QDateTime>

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/domain/entity/crossword.h"
#include "puzzlehall/domain/entity/user.h"
#include "puzzlehall/domain/services/notification_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// Has a registered player reminded tomorrow, at this hour, of the daily crossword they have just
/// started, if they want such reminders. There is at most one for each date.
class SubscribeToCompletionReminderNotification : public SharedObject {
public:
    explicit SubscribeToCompletionReminderNotification(
        std::shared_ptr<CrosswordRepository> crosswords = locate<CrosswordRepository>(),
        std::shared_ptr<NotificationService> notifications = locate<NotificationService>())
        : crosswords_(std::move(crosswords)), notifications_(std::move(notifications)) {}

    Future<void> execute(RegistrationStatus status, Crossword puzzle, QDateTime now) const;

private:
    std::shared_ptr<CrosswordRepository> crosswords_;
    std::shared_ptr<NotificationService> notifications_;
};

/// Base of the reminder use cases that need nothing but the push channel's tags.
class ReminderUseCase : public SharedObject {
public:
    explicit ReminderUseCase(
        std::shared_ptr<NotificationService> notifications = locate<NotificationService>())
        : notifications_(std::move(notifications)) {}

protected:
    const NotificationService& notifications() const { return *notifications_; }

private:
    std::shared_ptr<NotificationService> notifications_;
};

/// Drops the reminder of a crossword that was started in this same UTC hour.
class UnsubscribeFromRemindersOnPuzzleComplete : public ReminderUseCase {
public:
    using ReminderUseCase::ReminderUseCase;

    Future<void> execute(RegistrationStatus status, Crossword puzzle, QDateTime now) const;
};

/// Drops the completion reminders that are past and, for a registered player, the one due today.
class CancelStartedPuzzleReminders : public ReminderUseCase {
public:
    using ReminderUseCase::ReminderUseCase;

    /// Fails with `FormatError`, and removes nothing, when a reminder's tag does not end in a date.
    Future<void> execute(RegistrationStatus status) const;
};

/// Drops every completion reminder of a player who has become anonymous.
class UpdateNotificationsOnRegistrationStatusChanged : public ReminderUseCase {
public:
    using ReminderUseCase::ReminderUseCase;

    Future<void> execute(RegistrationStatus status) const;
};

/// Replaces the daily reminder by one at the UTC hour of a local time, or by none.
class UpdateDailyReminder : public ReminderUseCase {
public:
    using ReminderUseCase::ReminderUseCase;

    Future<void> execute(std::optional<TimeOfDay> localTime) const;
};

}  // namespace puzzlehall
