#pragma once

#include <QTimer>

#include "examples/games-host/crossword/board_presenter.h"

namespace games_host {

/// One native crossword view's side of the crossword channel: a pre-roll, then a play that the
/// module can pause, reveal, restart and read.
class CrosswordGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a native view")
    Q_PROPERTY(games_host::BoardPresenter* presenter READ presenter CONSTANT)
    Q_PROPERTY(bool showsPreroll READ showsPreroll NOTIFY changed)
    Q_PROPERTY(int prerollSecondsLeft MEMBER prerollSecondsLeft_ NOTIFY changed)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY changed)

public:
    /// `play` is the creation map's "gameState". A pre-roll of 0 seconds stays until it is skipped.
    CrosswordGame(Puzzle puzzle, QJsonObject play, int prerollSeconds);

    /// Carries out a call of the module and gives its answer.
    QJsonValue handle(const QString& method, const QJsonValue& argument);

    BoardPresenter* presenter() { return &presenter_; }
    bool showsPreroll() const { return !isStarted_; }
    bool isPaused() const { return isPaused_ && !isFinished_; }

    Q_INVOKABLE void endPreroll();
    Q_INVOKABLE void resume();

signals:
    void changed();
    /// A call for the module.
    void call(const QString& method, const QJsonValue& argument = {});

private:
    QJsonObject currentPlay() const;
    void countDown();
    void start();
    void startOver();
    void setPaused(bool paused);
    void finishIfSolved();

    QJsonObject play_;
    BoardPresenter presenter_;
    QTimer prerollTimer_;
    int prerollSecondsLeft_;
    bool isStarted_ = false;
    bool isPaused_ = false;
    bool isFinished_;
};

}  // namespace games_host
