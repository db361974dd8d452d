/*
 * Closes a finished game and answers the questions that follow it. handleFinish stops the clock,
 * marks the state completed, and waits for the statistics before it calls onFinish. The rating and
 * record checks and the review prompt read the resulting playerStats_, so they belong after that
 * wait. Without statistics there is no rating and no record.
 */
#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/domain/usecase/notifications/reminders.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "puzzlehall/utils/formatting.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/services/device.h"

namespace puzzlehall {
namespace {

constexpr qint64 kSolvesBetweenRatings = 10;

// The review prompt needs more than each of these.
constexpr qint64 kReviewStreak = 2;
constexpr qint64 kReviewLaunches = 3;
constexpr std::chrono::days kReviewInterval{365};

/// Statistics that cannot be read must not keep the player from their completion dialog.
Future<std::optional<GameStats>> statisticsOf(User user) {
    // The wait has to stand inside the try: returning the use case's future unawaited would let
    // its error past this handler.
    try {
        co_return co_await make<GetGameStats>(user, kCrosswordType, locate<CrosswordRepository>())
            ->execute();
    } catch (const Error& error) {
        Log::E("unreadable statistics: " + error.message(), "PuzzleScreenVM", "handleFinish");
        co_return std::nullopt;
    }
}

}  // namespace

Future<void> PuzzleScreenVM::handleFinish() {
    if (!gameState) {
        co_return;
    }
    playClock_.stop();
    gameState->completeDate = dateService_->graphqlNow();
    gameState->status = kStatusCompleted;
    // storeGrid does not take status or completeDate from the grid, so the values set just above
    // are the ones that get stored.
    unawaited(save());
    notifyListeners();

    playerStats_ = co_await statisticsOf(user);
    hideKeyboard();
    unawaited(reports().reportCompletePuzzleAnalytics());
    if (onFinish) {
        onFinish();
    }
    if (puzzle) {
        unawaited(make<UnsubscribeFromRemindersOnPuzzleComplete>()->execute(
            user.registrationStatus, *puzzle, locate<toolkit::Clock>()->nowUtc()));
    }
}

QString PuzzleScreenVM::getCompletionTime() const {
    return toReadableTimeSpent(elapsedSeconds());
}

bool PuzzleScreenVM::displayRating() const {
    // A total of 20 gives remainder 0 and shows the rating, while 21 does not.
    return playerStats_ && playerStats_->totalSolved % kSolvesBetweenRatings == 0;
}

bool PuzzleScreenVM::isNewPersonalRecord() const {
    // A tie counts: 300 seconds against a fastest time of 300 is a record.
    return playerStats_ && elapsedSeconds() <= playerStats_->fastestTime;
}

QString PuzzleScreenVM::getGameType() const {
    return puzzle ? puzzle->type : kCrosswordType;
}

Future<void> PuzzleScreenVM::reportModalDismiss(const QString& name) const {
    return make<LogAnalyticsEvent>("modal_dismiss", ValueMap{{"modal_name", name}})->execute();
}

void PuzzleScreenVM::requestReviewIfDue() const {
    const GameState progress = GameIndex(gameState ? gameState->status : QString());
    const bool didWell =
        (playerStats_ && playerStats_->currentStreak > kReviewStreak) || isNewPersonalRecord();
    // A game still in progress needs no good result; a completed one needs a streak of at least 3
    // or a record.
    const bool isEngaged =
        progress == GameState::InProgress || (progress == GameState::Complete && didWell);
    // The cast drops part days, so 365 days and 23 hours count as 365 and are still too soon. The
    // prompt waits for 366 full days.
    const auto sinceLastReview = std::chrono::duration_cast<std::chrono::days>(
        toolkit::Duration(lastReviewDate_.msecsTo(locate<toolkit::Clock>()->nowUtc())));
    if (!isEngaged || launchCount_ <= kReviewLaunches || sinceLastReview <= kReviewInterval) {
        return;
    }
    unawaited(locate<toolkit::DeviceClient>()->requestReview());
    unawaited(make<UpdateLastAppReviewDate>(locate<CrosswordRepository>())->execute());
    unawaited(make<LogAnalyticsEvent>("in_app_review")->execute());
}

}  // namespace puzzlehall
