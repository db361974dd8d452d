/*
 * Keeps reminders as tags on the push channel, with the due hour and date written into a
 * completion tag's text. The use cases hold no list of their own: they fetch the current tags,
 * pick the relevant ones by their text, and then subscribe or unsubscribe. Starting and completing
 * a puzzle build the tag with the same helper, because a tag can be dropped only if its text comes
 * out the same. The clean-up goes the other way and reads the date back out of the tag.
 */
#include "puzzlehall/domain/usecase/notifications/reminders.h"

#include <algorithm>

#include "toolkit/async/clock.h"

namespace puzzlehall {
namespace {

constexpr qint64 kDayInSeconds = qint64{24} * 60 * 60;

QString completionTagForStartAt(const QDateTime& now) {
    // Hour and date are both taken in UTC after the day is added. A start at 21:30 UTC on 4 March
    // gives hour 21 and 5 March; the minutes are lost.
    const QDateTime due = now.toUTC().addSecs(kDayInSeconds);
    return NotificationService::createCompletePuzzleTag(due.time().hour(), due.date());
}

QStringList completionTagsOf(const QStringList& tags) {
    return tags.filter(NotificationService::kCompletePuzzleReminder);
}

QDate dateOf(const QString& tag) {
    // The date is whatever follows the last underscore, without leading zeros: a tag that ends in
    // "_5/3/2025" gives 5 March 2025.
    const QDate date = QDate::fromString(tag.section('_', -1), "d/M/yyyy");
    if (!date.isValid()) {
        throw FormatError(QString("the reminder tag \"%1\" does not end in a date").arg(tag));
    }
    return date;
}

}  // namespace

Future<void> SubscribeToCompletionReminderNotification::execute(RegistrationStatus status,
                                                                Crossword puzzle,
                                                                QDateTime now) const {
    if (status == RegistrationStatus::anonymous) {
        co_return;
    }
    const bool wanted =
        co_await crosswords_->getStartedPuzzleCompletionReminderNotificationsEnabled();
    if (!wanted || puzzle.type != kCrosswordType) {
        co_return;
    }
    const QStringList tags = co_await notifications_->getTags();
    const QString tag = completionTagForStartAt(now);
    // Cutting at the first underscore takes the hour out of the comparison, so a second puzzle
    // started at another hour of the same UTC day adds no second reminder. The tag must contain an
    // underscore, as sliced() does not accept an index of -1.
    const QString withoutHour = tag.sliced(tag.indexOf('_'));
    if (std::ranges::none_of(tags,
                             [&](const QString& other) { return other.endsWith(withoutHour); })) {
        notifications_->subscribe(tag);
    }
}

Future<void> UnsubscribeFromRemindersOnPuzzleComplete::execute(RegistrationStatus status,
                                                               Crossword puzzle,
                                                               QDateTime now) const {
    if (status != RegistrationStatus::registered || puzzle.type != kCrosswordType) {
        co_return;
    }
    const QStringList tags = co_await notifications().getTags();
    if (const QString tag = completionTagForStartAt(now); tags.contains(tag)) {
        notifications().unsubscribe({tag});
    }
}

Future<void> CancelStartedPuzzleReminders::execute(RegistrationStatus status) const {
    const QStringList tags = completionTagsOf(co_await notifications().getTags());
    const auto clock = locate<toolkit::Clock>();
    const QDateTime now = clock->nowUtc();

    // Tags are gathered first and removed in one call after the loop, so a throw from dateOf comes
    // before any change.
    QStringList cancelled;
    if (status == RegistrationStatus::registered) {
        cancelled = tags.filter(NotificationService::formatDate(now.date()));
    }
    for (const QString& tag : tags) {
        // A reminder counts as past only when more than a day has gone by since its date began in
        // the clock's zone. With a zone of UTC, a tag for 4 March stays through that day and goes
        // after 00:00 on 5 March.
        if (dateOf(tag).startOfDay(clock->timeZone()) < now.addSecs(-kDayInSeconds)) {
            cancelled.append(tag);
        }
    }
    notifications().unsubscribe(cancelled);
}

Future<void> UpdateNotificationsOnRegistrationStatusChanged::execute(
    RegistrationStatus status) const {
    if (status == RegistrationStatus::registered) {
        co_return;
    }
    const QStringList tags = completionTagsOf(co_await notifications().getTags());
    if (!tags.isEmpty()) {
        notifications().unsubscribe(tags);
    }
}

Future<void> UpdateDailyReminder::execute(std::optional<TimeOfDay> localTime) const {
    const QStringList tags = co_await notifications().getTags();
    for (const QString& tag : tags.filter(NotificationService::kDailyReminder)) {
        notifications().unsubscribe({tag});
    }
    if (localTime) {
        const auto clock = locate<toolkit::Clock>();
        // The local time is placed on today's date, so today's offset from UTC applies. At UTC+2,
        // 08:30 becomes 06:30 UTC and the tag gets hour 6.
        const QDateTime today(clock->now().date(), QTime(localTime->hour, localTime->minute),
                              clock->timeZone());
        // Seconds since the epoch are right also for a time that a change of the clocks skips.
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(today.toSecsSinceEpoch(), Qt::UTC);
        notifications().subscribe(NotificationService::createDailyReminderTag(utc.time().hour()));
    }
    // The answer comes after the changes above, so the caller knows that the SDK has them.
    co_await notifications().getTags();
}

}  // namespace puzzlehall
