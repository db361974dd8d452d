/*
 * Loads a puzzle for the current player and loads it again when that player changes.
 * `getPuzzleScreenData` fetches settings, player and play, sets the clock, and then starts the
 * ticker and the user stream. A change of player arrives in two ways, from the stream through
 * `onUserChanged` and through `onAuthenticationChanged`, so loads can overlap and are numbered by
 * `latestLoad_`. Both ways save the play before reloading, unless the player has signed out, and
 * report pending successes afterwards.
 */
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"

#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/app/get_launch_count.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr std::chrono::seconds kTickPeriod{1};

void logTypeOf(const std::optional<Crossword>& puzzle) {
    Log::I("type of puzzle: " + (puzzle ? puzzle->type : "null"), "PuzzleScreenVM");
}

void reportSuccess(const QString& event, const QString& ctaLocation) {
    unawaited(make<LogAnalyticsEvent>(event, ValueMap{{"cta_location", ctaLocation}})->execute());
}

}  // namespace

PuzzleScreenVM::PuzzleScreenVM(GameplayMode mode)
    : gameplayMode(mode),
      dateService_(locate<DateService>()),
      channel_(locate<CrosswordChannel>()),
      playClock_(locate<toolkit::Clock>()) {}

void PuzzleScreenVM::listenToHost() {
    hostCalls_ = channel_->attach(*this);
}

Future<void> PuzzleScreenVM::getPuzzleScreenData(QString id) {
    const int load = ++latestLoad_;
    const auto crosswords = locate<CrosswordRepository>();
    logTypeOf(puzzle);
    setState(ViewState::Busy);
    co_await syncPreferences();
    launchCount_ = co_await make<GetLaunchCount>()->execute();
    lastReviewDate_ = co_await make<GetLastAppReviewDate>(crosswords)->execute();
    user = (co_await make<GetUser>()->execute()).user;
    regStatus = user.registrationStatus;
    // Another load may have begun during the awaits above. An overtaken one stops without going
    // idle, and leaves that to the later load.
    if (load != latestLoad_) {
        co_return;
    }

    const CrosswordResponse response = co_await make<GetCrosswordByID>(id)->execute();
    if (load != latestLoad_) {
        co_return;
    }
    puzzle = response.crossword;
    gameState = response.state ? make<CrosswordState>(*response.state) : nullptr;
    isOutdated_ = false;
    logTypeOf(puzzle);
    // Only the difference from the time last stored is added. If 120 seconds were stored and the
    // play now comes back with 150, the clock gains 30. Without a play the loaded time is 0, which
    // takes the stored time off again.
    playClock_.continueFrom(std::chrono::seconds(gameState ? gameState->timeSpent : 0));

    followTimeAndPlayer(id);
    unawaited(make<SaveLastPlayedCrossword>(id, crosswords)->execute());
    isInPreroll_ = true;
    unawaited(reports().reportScreenView());
    setState(ViewState::Idle);
}

void PuzzleScreenVM::followTimeAndPlayer(const QString& id) {
    // Reloads come through here as well, and an active ticker shows that both followers are
    // already running. A load may also end after the view model is disposed, when neither may be
    // started.
    if (isDisposed() || ticker_.isActive()) {
        return;
    }
    // The ticker keeps no time itself; it only makes the timer's text be read again.
    ticker_ = locate<toolkit::Clock>()->every(kTickPeriod, [this] {
        if (showTimer && !isPaused_) {
            notifyListeners();
        }
    });
    userSubscription_ = make<GetUserStream>()->execute().listen(
        [this, id](const std::optional<User>& emitted) { unawaited(onUserChanged(id, emitted)); });
}

void PuzzleScreenVM::cancelEvents() {
    hostCalls_.cancel();
    autosaveTimer_.cancel();
    ticker_.cancel();
    userSubscription_.cancel();
    hideKeyboard();
}

Future<void> PuzzleScreenVM::onUserChanged(QString id, std::optional<User> emitted) {
    // An emission with the same status and sign-in state needs no reload. An empty one keeps the
    // current user but still reloads.
    if (emitted && emitted->registrationStatus == user.registrationStatus &&
        emitted->isSignedIn() == user.isSignedIn()) {
        co_return;
    }
    user = emitted.value_or(user);
    if (emitted && emitted->isSignedIn()) {
        co_await saveForNextPlayer();
    }
    co_await getPuzzleScreenData(id);
    // A sign-in pushes the stored plays before it ends. This reload has taken over the new status
    // by then, so the sign-in sees no change and would never be reported.
    if (user.isSignedIn() && !isBusy()) {
        reportPendingSuccesses();
    }
}

Future<void> PuzzleScreenVM::onCreateAccount() {
    co_await reportCreateAccountStarted();
    co_await createAccountAndAnnounce();
}

Future<void> PuzzleScreenVM::onAuthenticationChanged(RegistrationStatus status) {
    updateReminders(status);
    regStatus = status;
    if (puzzle) {
        // Copied, since `puzzle` is reset before the load needs its id.
        const QString id = puzzle->id;
        disableAutosave();
        // A sign-out deletes the plays on the device, which must not come back.
        if (status != RegistrationStatus::anonymous) {
            co_await saveForNextPlayer();
        }
        puzzle.reset();
        gameState.reset();
        co_await getPuzzleScreenData(id);
    } else {
        setState(ViewState::Idle);
    }
    reportPendingSuccesses();
    tellNavBar(regStatus);
}

void PuzzleScreenVM::reportCreateAccount(const QString& location) {
    unawaited(LogAccountCreation(location).execute());
    ctaLocation_ = location;
}

void PuzzleScreenVM::reportPendingSuccesses() {
    // Each flag is cleared as it is read, so a success that both ways come across is reported
    // once.
    if (std::exchange(pendingRegistration, false)) {
        reportSuccess("registration_success", std::exchange(ctaLocation_, {}));
    }
    if (std::exchange(pendingLogin, false)) {
        reportSuccess("login_success", std::exchange(ctaLocation_, {}));
    }
}

}  // namespace puzzlehall
