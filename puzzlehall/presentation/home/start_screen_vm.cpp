/*
 * Loads and keeps the home screen's state: the player, the settings, the latest crosswords and the
 * latest quick cross. getStartScreenData() does the full load and then subscribes to the stored
 * player and settings, whose changes trigger another full load or a settings refresh. A return to
 * the foreground only compares the latest crosswords, unless the module was left, when everything
 * is loaded again. Account changes are passed on to the navigation bar after the player has been
 * updated.
 */
#include "puzzlehall/presentation/home/start_screen_vm.h"

#include <algorithm>

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/analytics/split_tests.h"
#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/app/is_sandbox.h"
#include "puzzlehall/domain/usecase/crosswords/get_archives.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/domain/usecase/notifications/reminders.h"
#include "puzzlehall/domain/usecase/onboarding/onboarding.h"
#include "puzzlehall/domain/usecase/privacy/privacy.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/framework/breakpoints.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/async/clock.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "StartScreenVM";
constexpr int kLatestCrosswords = 8;
constexpr int kRecentPuzzles = 6;

// The game type is taken by value because a coroutine may go on after the caller's string is gone.
Future<QList<GameSummaryListItem>> latestPuzzles(QString gameType, int count) {
    co_return GameSummaryCollection::assembleCollection(
        co_await make<GetArchives>(gameType, 1, count)->allByFilter(true));
}

// Only identity and progress count; a changed title alone does not make two rows differ.
bool hasSameProgress(const GameSummaryListItem& first, const GameSummaryListItem& second) {
    const GameSummary& a = first.gameSummary;
    const GameSummary& b = second.gameSummary;
    return a.id == b.id && a.completionPct == b.completionPct && a.gameState == b.gameState &&
           a.timeSpent == b.timeSpent;
}

}  // namespace

Future<void> StartScreenVM::getStartScreenData() {
    setState(ViewState::Busy);
    try {
        co_await load();
    } catch (...) {
        loadFailed = true;
        setState(ViewState::Idle);
        throw;
    }
    loadFailed = false;
    // Subscribing before the first load would compare stored values with the defaults and could
    // set off needless reloads; after it, they are compared with what was loaded.
    subscribe();
    setState(ViewState::Idle);
    unawaited(make<CancelStartedPuzzleReminders>()->execute(regStatus));
    unawaited(make<RequestTrackingPermission>()->execute());
}

Future<void> StartScreenVM::load() {
    needsOnboarding = co_await make<NeedsOnboarding>()->execute();
    runsEmbedded = co_await make<IsEmbedded>()->execute();
    inTabbedMode = co_await make<GetInTabbedMode>()->execute();
    user = co_await make<UpdateUser>()->execute();
    regStatus = user.registrationStatus;
    co_await make<SyncCrosswordStates>()->execute();
    co_await readSettings();
    latestCrosswords = co_await latestPuzzles(kCrosswordType, kLatestCrosswords);
    // An empty answer leaves the quick cross of an earlier load in place.
    if (const auto quick = co_await latestPuzzles(kQuickCrossType, 1); !quick.isEmpty()) {
        latestQuickCross = quick.first();
    }
}

Future<void> StartScreenVM::readSettings() {
    const auto crosswords = locate<CrosswordRepository>();
    gameplayMode = co_await make<GetLastGameplayMode>()->execute();
    showMistakes = co_await GetShowMistakes(crosswords).execute();
    showTimer = co_await GetShowTimer(crosswords).execute();
}

Future<void> StartScreenVM::refreshSettings() {
    co_await readSettings();
    notifyListeners();
}

void StartScreenVM::onForeground() {
    // The exchange clears the flag, so one exit leads to one full load, and the next return runs
    // just the cheaper comparison.
    if (std::exchange(reloadOnForeground_, false)) {
        Log::I("getStartScreenData", kTag);
        unawaited(getStartScreenData());
    } else {
        Log::I("_fetchDataIfNeeded", kTag);
        unawaited(fetchDataIfNeeded());
    }
}

Future<void> StartScreenVM::fetchDataIfNeeded() {
    const auto latest = co_await latestPuzzles(kCrosswordType, kLatestCrosswords);
    // Length and order count as well. One row going from 40 to 55 percent replaces the whole list;
    // an unchanged list causes no busy state at all.
    if (!std::ranges::equal(latest, latestCrosswords, hasSameProgress)) {
        setState(ViewState::Busy);
        latestCrosswords = latest;
        Log::I("set state idle", kTag);
        setState(ViewState::Idle);
        notifyListeners();
    }
}

void StartScreenVM::subscribe() {
    // A load may end after the screen is gone, and subscribing then would undo widgetDidDispose().
    // Later loads find the user subscription active and keep all three.
    if (userSubscription_.isActive() || isDisposed()) {
        return;
    }
    // The reference points at the member itself, so each event is compared with its value at that
    // moment. With showTimer false, a saved true refreshes the settings; once that has ended,
    // another true does nothing.
    const auto refreshWhenNot = [this](const bool& shown) {
        return [this, &shown](bool saved) {
            if (saved != shown) {
                unawaited(refreshSettings());
            }
        };
    };
    const auto crosswords = locate<CrosswordRepository>();
    userSubscription_ = GetUserStream().execute().listen(
        [this](const std::optional<User>& stored) { onStoredUserChanged(stored); });
    showTimerSubscription_ =
        GetShowTimerStream(crosswords).execute().listen(refreshWhenNot(showTimer));
    showMistakesSubscription_ =
        GetShowMistakesStream(crosswords).execute().listen(refreshWhenNot(showMistakes));
}

void StartScreenVM::onStoredUserChanged(const std::optional<User>& stored) {
    // A stored player with the same status and sign-in state, say after a changed name, is
    // ignored. No stored player always means a reload, but there is no status to pass on.
    if (stored && stored->registrationStatus == user.registrationStatus &&
        stored->isSignedIn() == user.isSignedIn()) {
        return;
    }
    unawaited(getStartScreenData());
    if (stored) {
        unawaited(onAuthenticationChanged(stored->registrationStatus));
    }
}

void StartScreenVM::widgetDidDispose() {
    userSubscription_.cancel();
    showTimerSubscription_.cancel();
    showMistakesSubscription_.cancel();
}

void StartScreenVM::prepareForModuleExit() {
    ClearUserCache().execute();
    reloadOnForeground_ = true;
}

Future<void> StartScreenVM::onCreateAccount() {
    co_await reportCreateAccountStarted();
    co_await createAccountAndAnnounce();
}

Future<void> StartScreenVM::onAuthenticationChanged(RegistrationStatus status) {
    updateReminders(status);
    // The bar's onAuthenticationChanged() copies this user, so it has to be current before
    // tellNavBar().
    user = co_await make<UpdateUser>()->execute();
    if (std::exchange(pendingRegistration, false)) {
        unawaited(LogAccountCreation("getting_started_screen").execute());
    }
    if (std::exchange(pendingLogin, false)) {
        unawaited(reportLoginSuccess());
    }
    Log::I(QString("call authChangedListener = %1").arg(hasNavBar() ? "true" : "false"), kTag);
    tellNavBar(status);
}

Future<void> StartScreenVM::reportLoginSuccess() {
    const ValueMap parameters{{"cta_location", std::exchange(loginCtaLocation_, "")}};
    return make<LogAnalyticsEvent>("login_success", parameters)->execute();
}

Future<void> StartScreenVM::markOnboardingCompleted() {
    co_await make<MarkOnboardingCompleted>()->execute();
    needsOnboarding = co_await make<NeedsOnboarding>()->execute();
    setState(ViewState::Idle);
}

Future<bool> StartScreenVM::canDebug() {
    return isIos() ? make<IsSandbox>()->execute() : resolved(false);
}

bool StartScreenVM::usesTabletLayout(double width) {
    const QString variant = GetABVariant().execute();
    // The split test beats the width: "tablet" gives a width of 500 the tablet layout. Any other
    // variant leaves it to the width.
    if (variant == "tablet" || variant == "phone") {
        return variant == "tablet";
    }
    return width >= Breakpoints::kTablet;
}

QString StartScreenVM::greeting() {
    const int hour = locate<toolkit::Clock>()->now().time().hour();
    if (hour < 12) {
        return "Good morning, let's warm up the brain.";
    }
    // Afternoon runs from 12:00 to 16:59, evening from 17:00.
    return hour > 16 ? "Good evening, curl up with a puzzle."
                     : " Good afternoon, you deserve some fun.";
}

QString StartScreenVM::gameModeText() const {
    return QString("%1 mistakes, %2 timer")
        .arg(showMistakes ? "Show" : "Don't show", showTimer ? "show" : "hide");
}

GameSummaryListItem StartScreenVM::currentPuzzle() const {
    return latestCrosswords.value(0, GameSummaryListItem::blank());
}

QVariantList StartScreenVM::recentPuzzles() const {
    QVariantList puzzles;
    // mid() stops at the end of the list: with four crosswords, rows 1 to 3 are returned.
    for (const GameSummaryListItem& row : latestCrosswords.mid(1, kRecentPuzzles)) {
        puzzles.append(QVariant::fromValue(HomePuzzle{row}));
    }
    return puzzles;
}

}  // namespace puzzlehall
