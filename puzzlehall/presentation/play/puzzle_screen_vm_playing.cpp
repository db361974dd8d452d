/*
 * Runs a play session, turning messages from the grid's host and the player's own actions into
 * starts, pauses and resumes. The clock and autosave follow isStarted_, isPaused_ and
 * isPausedExternally_; until isStarted_ is set, pause and resume do nothing. An external pause
 * outranks a plain resume, so the two flags must be changed in step.
 */
#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/domain/usecase/notifications/reminders.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "puzzlehall/utils/formatting.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "PuzzleScreenVM";
constexpr qint64 kSecondsPerHour = 3600;

}  // namespace

void PuzzleScreenVM::receiveFromHost(const toolkit::MethodCall& call) {
    if (call.method == "setZoomIntoActiveArea") {
        zoomIntoActiveArea = call.arguments.asBool();
    } else if (call.method == "start") {
        handleStart();
    } else if (call.method == "resume") {
        // The host reports a resume here, so only this side's state is updated. Calling resume
        // would send the message back to the grid.
        handleResume();
    } else if (call.method == "finish") {
        unawaited(handleFinish());
    } else if (call.method == "dismissPrerollAdBanner") {
        onPrerollEnd();
    }
}

void PuzzleScreenVM::onPrerollEnd() {
    isInPreroll_ = false;
    // During a load this can only be the last word of a grid that has gone; the load goes on.
    notifyListeners();
}

void PuzzleScreenVM::handleStart() {
    // A completed puzzle stops here, or opening it would set its status back to in progress and
    // run the clock again.
    if (!puzzle || !gameState || isCompleted()) {
        return;
    }
    isStarted_ = true;
    // The grid of a reload starts afresh, so a pause of the grid before it is over.
    if (std::exchange(isPaused_, false)) {
        isPausedExternally_ = false;
    }
    playClock_.start();
    // A game taken up again keeps its first start date. storeGrid refuses a state without one, so
    // it must be set before autosave can store anything.
    if (!gameState->startDate) {
        gameState->startDate = dateService_->graphqlNow();
    }
    gameState->status = kStatusInProgress;
    enableAutosave();
    notifyListeners();
    unawaited(make<SubscribeToCompletionReminderNotification>()->execute(
        user.registrationStatus, *puzzle, locate<toolkit::Clock>()->nowUtc()));
}

void PuzzleScreenVM::pause(bool shouldNotify) {
    if (!isStarted_) {
        return;
    }
    channel_->send("pause");
    isPaused_ = true;
    playClock_.stop();
    disableAutosave();
    if (shouldNotify) {
        notifyListeners();
    }
}

void PuzzleScreenVM::resume() {
    if (!isStarted_) {
        return;
    }
    // After togglePause has paused the game, toggleShowTimer still calls resume. This branch
    // pauses the grid again, and the game stays held until resumeExternally clears the flag.
    if (isPausedExternally_) {
        pause();
        return;
    }
    channel_->send("resume");
    handleResume();
}

void PuzzleScreenVM::handleResume() {
    if (!isStarted_) {
        return;
    }
    isPausedExternally_ = false;
    isPaused_ = false;
    // The pause flags are cleared for a completed puzzle too, but its clock stays stopped so that
    // looking at the grid adds no time.
    if (!isCompleted()) {
        playClock_.start();
        enableAutosave();
    }
    notifyListeners();
}

void PuzzleScreenVM::pauseExternally() {
    pause();
    isPausedExternally_ = true;
}

void PuzzleScreenVM::resumeExternally() {
    // The flag must go first, or resume would take its external branch and pause again.
    isPausedExternally_ = false;
    resume();
}

void PuzzleScreenVM::togglePause() {
    guarded([this] { isPaused_ ? resumeExternally() : pauseExternally(); });
}

void PuzzleScreenVM::pauseAd() const {
    Log::I("request preroll ad pause", kTag);
    channel_->send("pauseAd");
}

void PuzzleScreenVM::resumeAd() const {
    Log::I("request preroll ad resume", kTag);
    channel_->send("resumeAd");
}

void PuzzleScreenVM::onNavMenuOpened() {
    pause();
    hideKeyboard();
}

qint64 PuzzleScreenVM::elapsedSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(playClock_.elapsed()).count();
}

QString PuzzleScreenVM::formattedDuration() const {
    const qint64 seconds = elapsedSeconds();
    // 3599 seconds still get the prefix; 3600 do not.
    return (seconds < kSecondsPerHour ? "00:" : "") + toReadableTimeSpent(seconds);
}

}  // namespace puzzlehall
