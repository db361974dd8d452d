/*
 * Holds back the closing of a window while a crossword is open. The filter swallows the close and
 * starts a timer, and each tick sends one "back". Once a gameState call arrives or the steps run
 * out, the next tick closes the window, and the flag lets that close through.
 */
#include "examples/games-host/app/leave_before_closing.h"

namespace games_host {
namespace {

/// Enough to get through the menus, dialogs and pages that may lie over a play.
constexpr int kMaxSteps = 8;
constexpr std::chrono::milliseconds kPace{100};

}  // namespace

LeaveBeforeClosing::LeaveBeforeClosing(QWindow& window, ModuleLink& link, const NativeViews& views)
    : window_(window), link_(link), views_(views) {
    window.installEventFilter(this);
    connect(&pace_, &QTimer::timeout, this, &LeaveBeforeClosing::step);
    connect(&link, &ModuleLink::received, this, [this](const Message& message) {
        // The call's handler has yet to run, so the close is left to the next tick.
        if (message.method == "gameState") {
            stepsLeft_ = 0;
        }
    });
}

bool LeaveBeforeClosing::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::Close || hasLeft_ || !views_.hasCrossword()) {
        return false;
    }
    if (!pace_.isActive()) {
        stepsLeft_ = kMaxSteps;
        pace_.start(kPace);
    }
    event->ignore();
    return true;
}

void LeaveBeforeClosing::step() {
    // Without a gameState, eight calls go out at about 100 to 800 ms, and the ninth tick closes.
    if (stepsLeft_-- > 0) {
        link_.call("system", "back");
        return;
    }
    pace_.stop();
    hasLeft_ = true;
    window_.close();
}

}  // namespace games_host
