/*
 * Keeps the player's settings under fixed keys in one preference store. Every access first awaits
 * `load`, then reads or changes a value; plain flags and texts share `readFlag`, `readText` and
 * `write` for this. Apart from `incrementLaunchCount`, changes do not await the store's own
 * future. The timer and mistake settings are also announced on streams, by their setters and by
 * the first-run task that the constructor starts.
 */
#include "puzzlehall/data/repository/crossword_preferences.h"

#include "puzzlehall/locator.h"
#include "puzzlehall/utils/iso_date_time.h"

namespace puzzlehall {
namespace {

// Values are found by these exact texts. After a rename, the getter no longer sees what was stored
// under the old key and gives its fallback.
constexpr auto kProdEnvironment = "Preferences.PROD_ENVIRONMENT";
constexpr auto kShowTimer = "Preferences.SHOW_TIMER";
constexpr auto kShowMistakes = "Preferences.SHOW_MISTAKE";
constexpr auto kJumpToNext = "Preferences.JUMP_TO_NEXT";
constexpr auto kSkipSquare = "Preferences.SKIP_SQUARE";
constexpr auto kSystemKeyboard = "Preferences.SYSTEM_KEYBOARD";
constexpr auto kLaunchCount = "Preferences.LAUNCH_COUNT";
constexpr auto kCampaignId = "Preferences.ADJUST_CAMPAIGN_ID";
constexpr auto kAdServerInstance = "Preferences.AD_SERVER_INSTANCE";
constexpr auto kAppReviewDate = "Preferences.APP_REVIEW_DATE";
constexpr auto kLastPlayed = "Preferences.LAST_PLAYED_CROSSWORD";
constexpr auto kReminderHour = "Preferences.NOTIFICATION_TIME_OF_DAY_HOUR";
constexpr auto kReminderMinute = "Preferences.NOTIFICATION_TIME_OF_DAY_MINUTE";
constexpr auto kDailyReminder = "Preferences.PUZZLE_NOTIFICATION_ENABLED";
constexpr auto kCompletionReminder = "Preferences.STARTED_PUZZLE_COMPLETION_REMINDER_ENABLED";
constexpr auto kFerrow = "Preferences.CROSSWORD_FERROW";

// Takes its own store and controllers instead of using `this`, because nobody awaits it and it may
// still be running after the constructor has returned.
Future<void> writeFirstRunDefaults(std::shared_ptr<toolkit::PreferenceStore> store,
                                   StreamController<bool> showMistakes,
                                   StreamController<bool> showTimer) {
    co_await store->load();
    // The mistake setting doubles as the mark of a first run: any stored value, even false, leaves
    // all four settings alone.
    if (!store->get(kShowMistakes).isNull()) {
        co_return;
    }
    // The four defaults equal the fallbacks of their getters, so a read that comes before this
    // task is done gives the same answer. Change both together.
    unawaited(store->set(kSkipSquare, true));
    unawaited(store->set(kJumpToNext, true));
    unawaited(store->set(kShowMistakes, true));
    showMistakes.add(true);
    unawaited(store->set(kShowTimer, false));
    showTimer.add(false);
}

}  // namespace

CrosswordPreferences::CrosswordPreferences()
    : store_(locate<toolkit::PreferenceStore>()), clock_(locator().get<toolkit::Clock>()) {
    unawaited(writeFirstRunDefaults(store_, showMistakes_, showTimer_));
}

Future<bool> CrosswordPreferences::getUseProdEnvironment() {
    return readFlag(kProdEnvironment, true);
}

Future<void> CrosswordPreferences::saveUseProdEnvironment(bool value) {
    return write(kProdEnvironment, value);
}

Future<bool> CrosswordPreferences::getShowTimer() {
    return readFlag(kShowTimer, false);
}

Future<void> CrosswordPreferences::saveShowTimer(bool value) {
    co_await write(kShowTimer, value);
    // Announced only after `write` has completed, so a listener that reads the setting back finds
    // the new value. If the write fails, nothing is announced.
    showTimer_.add(value);
}

Future<bool> CrosswordPreferences::getShowMistakes() {
    return readFlag(kShowMistakes, true);
}

Future<void> CrosswordPreferences::saveShowMistakes(bool value) {
    // Keeps the same order as `saveShowTimer`: store first, then announce.
    co_await write(kShowMistakes, value);
    showMistakes_.add(value);
}

Future<bool> CrosswordPreferences::getJumpToNextClue() {
    return readFlag(kJumpToNext, true);
}

Future<void> CrosswordPreferences::saveJumpToNextClue(bool value) {
    return write(kJumpToNext, value);
}

Future<bool> CrosswordPreferences::getSkipFilledSquares() {
    return readFlag(kSkipSquare, true);
}

Future<void> CrosswordPreferences::saveSkipFilledSquares(bool value) {
    return write(kSkipSquare, value);
}

Future<bool> CrosswordPreferences::getSystemKeyboard() {
    return readFlag(kSystemKeyboard, false);
}

Future<qint64> CrosswordPreferences::getLaunchCount() {
    co_await store_->load();
    co_return store_->get(kLaunchCount).integerOr(0);
}

Future<void> CrosswordPreferences::incrementLaunchCount() {
    co_await store_->load();
    // The old count is read after the load and in the same expression as the set, with no
    // suspension between the two. A stored 4 becomes 5, and a missing count becomes 1.
    co_await store_->set(kLaunchCount, store_->get(kLaunchCount).integerOr(0) + 1);
}

Future<QString> CrosswordPreferences::getAdjustCampaignId() {
    return readText(kCampaignId, "unattributed");
}

// Not a coroutine itself: the reference is read before this returns, and `write` keeps its own
// copy while it waits.
Future<void> CrosswordPreferences::setAdjustCampaignId(const QString& campaign) {
    return write(kCampaignId, campaign);
}

Future<QString> CrosswordPreferences::getAdServerInstance() {
    return readText(kAdServerInstance, kProdAdServerInstance);
}

Future<void> CrosswordPreferences::setAdServerInstance(const QString& instance) {
    return write(kAdServerInstance, instance);
}

Future<QDateTime> CrosswordPreferences::getLastAppReviewDate() {
    co_await store_->load();
    const std::optional<QString> text = store_->get(kAppReviewDate).textOrNone();
    const QTimeZone zone = clock_->timeZone();
    // The fallback is the instant zero shown in the clock's zone, so at UTC+2 it reads 02:00 on 1
    // January 1970.
    co_return text ? IsoDateTime::parse(*text).toDateTime(zone)
                   : QDateTime::fromMSecsSinceEpoch(0, zone);
}

Future<void> CrosswordPreferences::saveLastAppReviewDate() {
    // `getLastAppReviewDate` parses this text back, so the two have to agree on the format.
    return write(kAppReviewDate, IsoDateTime(clock_->now()).toText(' '));
}

Future<std::optional<QString>> CrosswordPreferences::getLastPlayedCrossword() {
    co_await store_->load();
    co_return store_->get(kLastPlayed).textOrNone();
}

Future<void> CrosswordPreferences::setLastPlayedCrossword(const QString& id) {
    return write(kLastPlayed, id);
}

Future<void> CrosswordPreferences::clearLastPlayedCrossword() {
    co_await store_->load();
    // Completes without waiting for the removal to finish, as `write` does for a set.
    unawaited(store_->remove(kLastPlayed));
}

Future<TimeOfDay> CrosswordPreferences::getNotificationTimeOfDay() {
    co_await store_->load();
    // Hour and minute fall back separately: nothing stored gives 7:00, and a stored hour of 9
    // without a minute gives 9:00.
    co_return TimeOfDay{.hour = static_cast<int>(store_->get(kReminderHour).integerOr(7)),
                        .minute = static_cast<int>(store_->get(kReminderMinute).integerOr(0))};
}

Future<void> CrosswordPreferences::setNotificationTimeOfDay(TimeOfDay time) {
    co_await store_->load();
    // Both parts are set without an await between them, so this coroutine cannot pause with a new
    // hour beside an old minute. The range is not checked.
    unawaited(store_->set(kReminderHour, time.hour));
    unawaited(store_->set(kReminderMinute, time.minute));
}

Future<bool> CrosswordPreferences::getPuzzleNotificationEnabled() {
    return readFlag(kDailyReminder, false);
}

Future<void> CrosswordPreferences::setPuzzleNotificationEnabled(bool value) {
    return write(kDailyReminder, value);
}

Future<bool> CrosswordPreferences::getStartedPuzzleCompletionReminderNotificationsEnabled() {
    return readFlag(kCompletionReminder, false);
}

Future<void> CrosswordPreferences::setStartedPuzzleCompletionReminderNotificationsEnabled(
    bool value) {
    return write(kCompletionReminder, value);
}

Future<bool> CrosswordPreferences::getCrosswordFerrow() {
    co_await store_->load();
    // `readFlag` would not do here: it only awaits `load`, and the values already held may be
    // older than what the host wrote.
    co_await store_->reload();
    co_return store_->get(kFerrow).boolOr(false);
}

// The key comes by value, here and in the two helpers below. Callers pass constants that convert
// to temporary strings, and a reference to one would dangle once the coroutine suspends.
Future<bool> CrosswordPreferences::readFlag(QString key, bool fallback) {
    co_await store_->load();
    co_return store_->get(key).boolOr(fallback);
}

Future<QString> CrosswordPreferences::readText(QString key, QString fallback) {
    co_await store_->load();
    co_return store_->get(key).textOr(fallback);
}

Future<void> CrosswordPreferences::write(QString key, Value value) {
    co_await store_->load();
    // The set is started but not awaited, so a failure of that future does not reach the caller.
    unawaited(store_->set(key, value));
}

}  // namespace puzzlehall
