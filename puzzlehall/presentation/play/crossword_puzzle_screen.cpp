/*
 * Ties one puzzle's play to the life of its screen. Becoming ready hooks up the finish callback,
 * the host's events and the navigator, then loads the puzzle; disposal undoes the first two.
 * Leaving goes through willPop(), which saves and may keep the screen open to offer an anonymous
 * player the save dialog. Going to the background pauses and saves, and coming back or closing
 * that dialog resumes.
 */
#include "puzzlehall/presentation/play/crossword_puzzle_screen.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/presentation/play/crossword_puzzle_view.h"
#include "puzzlehall/presentation/play/dialogs/congrats_dialog.h"
#include "puzzlehall/presentation/play/dialogs/save_this_game_dialog.h"
#include "puzzlehall/presentation/play/menus/gameplay_settings_menu.h"
#include "puzzlehall/presentation/play/menus/print_menu.h"
#include "puzzlehall/presentation/play/menus/reveal_menu.h"
#include "puzzlehall/router/routes.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "CrosswordPuzzleScreen";

QString nameOf(AppLifecycleState state) {
    // Indexed by the enum's value, so the names must keep the order of AppLifecycleState, and a
    // new state needs a name here.
    static const QStringList kNames{"resumed", "inactive", "paused", "detached"};
    return kNames[static_cast<int>(state)];
}

void reportModalImpression(const QString& name) {
    unawaited(
        make<LogAnalyticsEvent>("modal_impression", ValueMap{{"modal_name", name}})->execute());
}

}  // namespace

CrosswordPuzzleScreen::CrosswordPuzzleScreen(QString id, std::function<QString()> currentRoute)
    : BaseView("CrosswordPuzzlePage", locate<PuzzleScreenVM>()),
      id_(std::move(id)),
      currentRoute_(std::move(currentRoute)),
      grid_(makeCrosswordPuzzleView(*viewModel())) {}

void CrosswordPuzzleScreen::onScreenReady() {
    // Set before loading starts, so that a finish cannot come before its callback.
    viewModel()->onFinish = [this] { showCompletion(); };
    viewModel()->listenToHost();
    // The signal also comes when a page is put on top; catchUpWhenUncovered() then finds this
    // screen covered and does nothing.
    connect(&navigator(), &toolkit::Navigator::stackChanged, this,
            [this] { unawaited(catchUpWhenUncovered()); });
    unawaited(viewModel()->getPuzzleScreenData(id_));
}

void CrosswordPuzzleScreen::onScreenDisposed() {
    // The callback holds a bare `this`, so it is cleared before the screen goes.
    viewModel()->onFinish = nullptr;
    viewModel()->cancelEvents();
}

void CrosswordPuzzleScreen::onPoppedTo() {
    resumePlayAndAd();
}

Future<void> CrosswordPuzzleScreen::catchUpWhenUncovered() {
    // The page above is disposed, and this one popped to, later in this turn.
    co_await toolkit::nextTurn();
    if (navigator().isTopPage(*this)) {
        viewModel()->reloadIfOutdated();
    }
}

void CrosswordPuzzleScreen::onAppLifecycleStateChange(AppLifecycleState state) {
    const QString currentRoute = currentRoute_();
    Log::I("onAppLifecycleStateChange", kTag);
    Log::I("currentRoute " + currentRoute, kTag);
    // The current route goes on naming a screen above this one after that has closed.
    if (currentRoute != routes::kCrossword && currentRoute != routes::kQuickCross &&
        !navigator().isTopPage(*this)) {
        return;
    }
    Log::I("update puzzle screen state " + nameOf(state), kTag);
    // Every state but Resumed takes the other branch, so passing through inactive and then paused
    // asks for a save twice.
    if (state == AppLifecycleState::Resumed) {
        resumePlayAndAd();
    } else {
        viewModel()->pause();
        viewModel()->pauseAd();
        // The pause stops the autosave, and an app in the background may be ended without a word.
        if (viewModel()->isStarted()) {
            unawaited(viewModel()->save());
        }
    }
}

Future<bool> CrosswordPuzzleScreen::willPop() {
    PuzzleScreenVM& play = *viewModel();
    // While loading, or without a play, there is nothing to save, and leaving is allowed at once.
    if (play.isBusy() || !play.hasPlay()) {
        co_return true;
    }
    co_await play.save();
    // A slow save gives the player time to open a menu or another page, and so to stay.
    if (route() == nullptr || route() != &navigator().routeAt(navigator().rowCount() - 1)) {
        co_return false;
    }
    if (play.regStatus == RegistrationStatus::anonymous && play.isStarted()) {
        // Not awaited: the pop is refused straight away, and the dialog then opens over the screen
        // that stayed.
        unawaited(offerToSave());
        co_return false;
    }
    // From here on the screen is sure to leave, so the autosave is ended after the final save
    // above.
    play.disableAutosave();
    play.leavePuzzle();
    // Guarded, so that a failing review request does not stop the player from leaving.
    guarded([&] { play.requestReviewIfDue(); });
    co_return true;
}

Future<void> CrosswordPuzzleScreen::offerToSave() {
    reportModalImpression(SaveThisGameDialog::kModalName);
    co_await navigator().showDialog(make<SaveThisGameDialog>(share(viewModel())));
    // Runs after the dialog has closed, however the player closed it.
    resumePlayAndAd();
}

void CrosswordPuzzleScreen::showCompletion() {
    viewModel()->hideKeyboard();
    reportModalImpression("completed_puzzle");
    unawaited(navigator().showDialog(make<CongratsDialog>(share(viewModel()))));
}

void CrosswordPuzzleScreen::resumePlayAndAd() const {
    viewModel()->resume();
    viewModel()->resumeAd();
}

Future<void> CrosswordPuzzleScreen::openRevealMenu(QRectF anchor) {
    co_await make<RevealMenu>(share(viewModel()), anchor)->showOn(share(&navigator()));
}

Future<void> CrosswordPuzzleScreen::openSettingsMenu(QRectF anchor) {
    co_await make<GameplaySettingsMenu>(share(viewModel()), anchor, SettingsSource::PlayScreen)
        ->showOn(share(&navigator()));
}

Future<void> CrosswordPuzzleScreen::openPrintMenu(QRectF anchor) {
    co_await make<PrintMenu>(share(viewModel()), anchor)->showOn(share(&navigator()));
}

}  // namespace puzzlehall
