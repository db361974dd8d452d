#pragma once

#include <QTimer>
#include <QWindow>

#include "examples/games-host/app/native_views.h"

namespace games_host {

/// The module saves a play every 30 seconds and when the player leaves it. So that closing the
/// window loses no letters, this holds the window open and goes back until the grid has been read.
class LeaveBeforeClosing : public QObject {
public:
    LeaveBeforeClosing(QWindow& window, ModuleLink& link, const NativeViews& views);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void step();

    QWindow& window_;
    ModuleLink& link_;
    const NativeViews& views_;
    QTimer pace_;
    int stepsLeft_ = 0;
    bool hasLeft_ = false;
};

}  // namespace games_host
