#pragma once

#include <optional>

#include "puzzlehall/domain/entity/game_options.h"
#include "puzzlehall/prelude.h"
#include "toolkit/async/clock.h"
#include "toolkit/io/preference_store.h"

namespace puzzlehall {

/// The two instances of the ad server, as the preference store names them.
inline constexpr auto kProdAdServerInstance = "7103";
inline constexpr auto kTestAdServerInstance = "7070";

/// The settings half of `CrosswordRepository`. A setter completes once readers see the new value,
/// without waiting for the file. A key that holds a value of another type fails with `TypeError`.
class CrosswordPreferences : public SharedObject {
public:
    Future<bool> getUseProdEnvironment();
    Future<void> saveUseProdEnvironment(bool value);

    Future<bool> getShowTimer();
    Future<void> saveShowTimer(bool value);
    Stream<bool> showTimerStream() const { return showTimer_.stream(); }

    Future<bool> getShowMistakes();
    Future<void> saveShowMistakes(bool value);
    Stream<bool> showMistakesStream() const { return showMistakes_.stream(); }

    Future<bool> getJumpToNextClue();
    Future<void> saveJumpToNextClue(bool value);
    Future<bool> getSkipFilledSquares();
    Future<void> saveSkipFilledSquares(bool value);
    Future<bool> getSystemKeyboard();

    Future<qint64> getLaunchCount();
    /// Waits for the file.
    Future<void> incrementLaunchCount();

    Future<QString> getAdjustCampaignId();
    Future<void> setAdjustCampaignId(const QString& campaign);
    Future<QString> getAdServerInstance();
    Future<void> setAdServerInstance(const QString& instance);

    /// The start of 1970 when the player has never been asked for a review.
    Future<QDateTime> getLastAppReviewDate();
    Future<void> saveLastAppReviewDate();

    Future<std::optional<QString>> getLastPlayedCrossword();
    Future<void> setLastPlayedCrossword(const QString& id);
    Future<void> clearLastPlayedCrossword();

    Future<TimeOfDay> getNotificationTimeOfDay();
    Future<void> setNotificationTimeOfDay(TimeOfDay time);
    Future<bool> getPuzzleNotificationEnabled();
    Future<void> setPuzzleNotificationEnabled(bool value);
    Future<bool> getStartedPuzzleCompletionReminderNotificationsEnabled();
    Future<void> setStartedPuzzleCompletionReminderNotificationsEnabled(bool value);

    /// The partner-promotion flag. The host writes it, so this reads the file anew.
    Future<bool> getCrosswordFerrow();

protected:
    /// Starts writing the gameplay defaults when this is the first run.
    CrosswordPreferences();

private:
    Future<bool> readFlag(QString key, bool fallback);
    Future<QString> readText(QString key, QString fallback);
    Future<void> write(QString key, Value value);

    std::shared_ptr<toolkit::PreferenceStore> store_;
    std::shared_ptr<toolkit::Clock> clock_;
    StreamController<bool> showMistakes_;
    StreamController<bool> showTimer_;
};

}  // namespace puzzlehall
