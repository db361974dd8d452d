/*
 * Runs one play from pre-roll to finish and keeps its saved record in step with the board. Calls
 * from the module arrive in handle(), and notices to it leave through the call() signal. The end
 * of the pre-roll leads to start(), and from then on a change on the presenter makes
 * finishIfSolved() look at the board. Status and dates live in play_, while letters and moves stay
 * in the board until currentPlay() merges the two.
 */
#include "examples/games-host/crossword/crossword_game.h"

#include <QDateTime>

namespace games_host {
namespace {

QString timestamp() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

}  // namespace

// play_ is declared before presenter_, so the record is in place when Board reads it. The
// presenter's first refresh happens before the connection below, so start() has to check for a
// board that was loaded solved.
CrosswordGame::CrosswordGame(Puzzle puzzle, QJsonObject play, int prerollSeconds)
    : play_(std::move(play)),
      presenter_(Board(std::move(puzzle), play_)),
      prerollSecondsLeft_(prerollSeconds),
      isFinished_(play_.value("status") == "completed") {
    connect(&presenter_, &BoardPresenter::changed, this, &CrosswordGame::finishIfSolved);
    connect(&prerollTimer_, &QTimer::timeout, this, &CrosswordGame::countDown);
    prerollTimer_.setInterval(std::chrono::seconds(1));
    if (prerollSeconds > 0) {
        prerollTimer_.start();
    }
}

QJsonValue CrosswordGame::handle(const QString& method, const QJsonValue& argument) {
    static const QHash<QString, void (Board::*)()> reveals{{"revealLetter", &Board::revealLetter},
                                                           {"revealWord", &Board::revealWord},
                                                           {"revealPuzzle", &Board::revealPuzzle}};
    if (method == "gameState") {
        return currentPlay();
    }
    if (reveals.contains(method)) {
        // A reveal can fill the last square, and the refresh in apply() then reaches
        // finishIfSolved() through changed().
        presenter_.apply(reveals[method]);
        emit presenter_.focusWanted();
    } else if (method == "startOver") {
        startOver();
    } else if (method == "pause" || method == "resume") {
        setPaused(method == "pause");
    } else if (method == "pauseAd" || method == "leavePuzzle") {
        prerollTimer_.stop();
    } else if (method == "resumeAd" && prerollSecondsLeft_ > 0) {
        // Stopping the timer keeps the seconds left, so the countdown goes on from there. After
        // endPreroll() they are 0 and this branch is not taken.
        prerollTimer_.start();
    } else if (method == "toggleShowMistakes") {
        presenter_.setShowMistakes(argument.toBool());
    } else if (method == "toggleSkipFilledSquares") {
        presenter_.apply([&](Board& board) { board.skipFilledSquares = argument.toBool(); });
    } else if (method == "toggleJumpToNextClue") {
        presenter_.apply([&](Board& board) { board.jumpToNextClue = argument.toBool(); });
    } else if (method == "toggleZoomIntoActiveArea") {
        // The whole grid always fits a desktop window, so there is nothing to zoom into.
        emit call("setZoomIntoActiveArea", false);
    }
    // Commands and unknown methods are answered with null.
    return {};
}

void CrosswordGame::endPreroll() {
    // A skip and the countdown can both lead here, and the second one must not start the play
    // again.
    if (isStarted_) {
        return;
    }
    prerollTimer_.stop();
    prerollSecondsLeft_ = 0;
    isStarted_ = true;
    emit call("dismissPrerollAdBanner");
    start();
}

void CrosswordGame::resume() {
    setPaused(false);
    emit call("resume");
}

/// At a start-over the module adopts this record as its own, so it has to be a whole one.
QJsonObject CrosswordGame::currentPlay() const {
    QJsonObject play = presenter_.board().writtenInto(play_);
    play["updateDate"] = timestamp();
    return play;
}

void CrosswordGame::countDown() {
    --prerollSecondsLeft_;
    emit changed();
    if (prerollSecondsLeft_ == 0) {
        endPreroll();
    }
}

void CrosswordGame::start() {
    if (!play_.value("startDate").isString()) {
        play_["startDate"] = timestamp();
    }
    if (!isFinished_) {
        play_["status"] = "in-progress";
    }
    emit call("start");
    setPaused(false);
    // Has to follow the "start" call, so that a board already solved reports "finish" after it.
    finishIfSolved();
}

void CrosswordGame::startOver() {
    presenter_.apply(&Board::startOver);
    play_["completeDate"] = QJsonValue();
    // The flag is still set during apply() above, and is cleared before start() so that the status
    // becomes "in-progress" again.
    if (std::exchange(isFinished_, false)) {
        start();
    }
    emit presenter_.focusWanted();
}

void CrosswordGame::setPaused(bool paused) {
    isPaused_ = paused;
    emit changed();
    if (!paused) {
        emit presenter_.focusWanted();
    }
}

void CrosswordGame::finishIfSolved() {
    if (isStarted_ && !isFinished_ && presenter_.board().isSolved()) {
        // Set before the signals go out, so that a change they cause cannot finish the play twice.
        isFinished_ = true;
        play_["status"] = "completed";
        play_["completeDate"] = timestamp();
        emit changed();
        emit call("finish");
    }
}

}  // namespace games_host
