/*
 * Runs the home screen: it has the view model load, then announces the first success and follows
 * the deep link, and later turns taps on the cards into routes, dialogs and analytics events. The
 * deep link waits in pendingAction_ until a load succeeds. Route pushes and tap events are started
 * without waiting for them to end, so a slow event does not hold up navigation.
 */
#include "puzzlehall/presentation/home/start_screen.h"

#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/home/home_analytics.h"
#include "puzzlehall/presentation/onboarding/crossword_onboarding_screen.h"
#include "puzzlehall/presentation/onboarding/getting_started_screen.h"
#include "puzzlehall/router/routes.h"
#include "toolkit/services/device.h"

namespace puzzlehall {
namespace {

// Any mode other than custom and expert is reported as casual.
QString nameOf(GameplayMode mode) {
    if (mode == GameplayMode::custom) {
        return "custom";
    }
    return mode == GameplayMode::expert ? "expert" : "casual";
}

}  // namespace

StartScreen::StartScreen(DeeplinkAction action)
    : BaseView("StartPage", locate<StartScreenVM>()), pendingAction_(action) {}

Future<void> StartScreen::load() {
    co_await viewModel()->getStartScreenData();
    // Taken only after the load has succeeded, so a load that throws leaves the action for the
    // next try. The exchange also lets just one of several overlapping loads go on.
    const std::optional<DeeplinkAction> action = std::exchange(pendingAction_, std::nullopt);
    if (!action) {
        co_return;
    }
    co_await reportingFailure(home_analytics::reportScreenView());
    hostChannel("router").send("didRenderStartScreen").ignoreFailure();

    // A player who is already signed in needs neither of the two account actions.
    if (viewModel()->user.isSignedIn()) {
        co_return;
    }
    if (action == DeeplinkAction::CreateAccount) {
        co_await viewModel()->onCreateAccount();
    } else if (action == DeeplinkAction::SignIn) {
        co_await viewModel()->signIn();
    }
}

void StartScreen::onAppLifecycleStateChange(AppLifecycleState state) {
    if (state == AppLifecycleState::Resumed) {
        viewModel()->onForeground();
    }
}

bool StartScreen::showsBack() const {
    return viewModel()->runsEmbedded && !viewModel()->inTabbedMode;
}

void StartScreen::onBack() {
    // Done before the module closes, so that the next return to the foreground finds the flag for
    // a full reload.
    viewModel()->prepareForModuleExit();
    unawaited(locate<toolkit::DeviceClient>()->closeModule());
}

void StartScreen::open(const QString& route, const Value& arguments) const {
    guarded([&] { unawaited(navigator().pushNamed(route, arguments)); });
}

void StartScreen::playToday() {
    const GameSummaryListItem today = viewModel()->currentPuzzle();
    const bool isExpert = viewModel()->gameplayMode == GameplayMode::expert;
    open(routes::kCrossword, today.gameSummary.id);
    unawaited(home_analytics::reportStartPlayingAnalytics(isExpert ? "Expert Mode" : "Casual Mode",
                                                          today));
}

void StartScreen::playRecent(int index) {
    // Row 0 is today's puzzle, so index 0 means row 1. value() gives a default row instead of
    // failing when the list is shorter.
    const GameSummaryListItem item = viewModel()->latestCrosswords.value(index + 1);
    unawaited(home_analytics::reportViewPuzzleFromArchive(item));
    StartScreenVM::onGameSummaryTap(item, [&] { open(routes::kCrossword, item.gameSummary.id); });
}

void StartScreen::playQuickCross() {
    // Without a quick cross the tap neither opens nor reports anything.
    if (const std::optional<GameSummaryListItem> item = viewModel()->latestQuickCross) {
        open(routes::kQuickCross, item->gameSummary.id);
        unawaited(
            home_analytics::reportStartPlayingAnalytics(nameOf(viewModel()->gameplayMode), *item));
    }
}

void StartScreen::openArchive() {
    open(routes::kArchives);
    unawaited(home_analytics::reportViewPuzzleArchive());
}

void StartScreen::openSudoku() {
    open(routes::kSudoku);
}

void StartScreen::openFeedback() {
    open(routes::kFeedback);
}

Future<void> StartScreen::openDeveloperSettings() {
    if (co_await StartScreenVM::canDebug()) {
        open(routes::kTestSettings);
    }
}

void StartScreen::showGettingStarted() {
    // The dialog's buttons may be pressed long after this method has returned, so each callback
    // carries its own hold on the screen.
    const auto home = share(this);
    unawaited(navigator().showDialog(make<GettingStartedScreen>(
        [home](Screen& dialog) {
            home->viewModel()->onPlayButtonPressed();
            home->playTodayOver(dialog);
        },
        [home](Screen& dialog) {
            // The guide closes before the tour opens, so the two are not stacked.
            dialog.close();
            home->showTour();
            unawaited(home_analytics::reportTakeTheTour());
        },
        [home](Screen&) { unawaited(home->viewModel()->onCreateAccount()); })));
    unawaited(home_analytics::reportViewPuzzleGuide());
}

void StartScreen::showTour() {
    unawaited(navigator().showDialog(make<CrosswordOnboardingScreen>(
        share(viewModel()),
        [home = share(this)](Screen& dialog) { home->playTodayOver(dialog); })));
}

void StartScreen::playTodayOver(Screen& dialog) const {
    if (viewModel()->hasPuzzle()) {
        open(routes::kCrossword, viewModel()->currentPuzzle().gameSummary.id);
    } else {
        // Uncovers the note that says why there is nothing to play.
        dialog.close();
    }
}

PrivacyControlVM* StartScreen::makePrivacyControl(QObject* footer) {
    const auto viewModel = make<PrivacyControlVM>();
    // The local handle ends with this method; the footer's hold from provide() is what keeps the
    // returned raw pointer valid.
    provide(viewModel, footer);
    unawaited(viewModel->readVersion());
    return viewModel.get();
}

}  // namespace puzzlehall
