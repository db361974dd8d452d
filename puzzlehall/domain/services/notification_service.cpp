/*
 * Builds the texts of the reminder tags and hands tag changes to the push client, which is looked
 * up on each call rather than held.
 */
#include "puzzlehall/domain/services/notification_service.h"

#include "puzzlehall/locator.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {

using toolkit::PushClient;

QString NotificationService::formatDate(QDate date) {
    return QString("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString NotificationService::createCompletePuzzleTag(int hour, QDate date) {
    return QString::number(hour) + ":00_" + kCompletePuzzleReminder + "_" + formatDate(date);
}

QString NotificationService::createDailyReminderTag(int hour) {
    // No separator is added here because kDailyReminder brings its own leading underscore.
    // kCompletePuzzleReminder has none, so createCompletePuzzleTag() puts it in.
    return QString::number(hour) + ":00" + kDailyReminder;
}

Future<QStringList> AirshipNotificationService::getTags() const {
    return locate<PushClient>()->getTags();
}

void AirshipNotificationService::subscribe(const QString& tag) const {
    unawaited(locate<PushClient>()->addTags({tag}));
}

void AirshipNotificationService::unsubscribe(const QStringList& tags) const {
    unawaited(locate<PushClient>()->removeTags(tags));
}

}  // namespace puzzlehall
