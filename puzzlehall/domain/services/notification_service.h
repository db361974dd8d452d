#pragma once

#include <QDate>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// The tags of the device's push channel. The module schedules no notification itself: the push
/// server sends each reminder to the devices that carry its tag.
class NotificationService {
public:
    /// What every tag of each kind of reminder contains.
    static constexpr auto kDailyReminder = "_daily_reminder";
    static constexpr auto kCompletePuzzleReminder = "complete_puzzle_reminder";

    /// Day, month and year without padding: 5/3/2024.
    static QString formatDate(QDate date);
    /// The hour and the date are in UTC: 7:00_complete_puzzle_reminder_5/3/2024.
    static QString createCompletePuzzleTag(int hour, QDate date);
    /// The hour is in UTC: 13:00_daily_reminder.
    static QString createDailyReminderTag(int hour);

    virtual ~NotificationService() = default;

    virtual Future<QStringList> getTags() const = 0;

    /// These two start the change and do not wait for it.
    virtual void subscribe(const QString& tag) const = 0;
    virtual void unsubscribe(const QStringList& tags) const = 0;
};

class AirshipNotificationService final : public NotificationService {
public:
    Future<QStringList> getTags() const override;
    void subscribe(const QString& tag) const override;
    void unsubscribe(const QStringList& tags) const override;
};

}  // namespace puzzlehall
