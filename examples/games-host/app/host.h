#pragma once

#include <QQuickWindow>
#include <QSettings>

#include "examples/games-host/app/dialogs.h"
#include "examples/games-host/app/leave_before_closing.h"
#include "examples/games-host/app/native_views.h"
#include "examples/games-host/services/accounts.h"

namespace games_host {

/// What a process must do before it makes its QGuiApplication if it is to run a `Host`.
void prepareProcess();

/// A stand-in for the news app: a window with the module in it, and an answer for every channel.
/// To answer something differently, give `link()` another handler.
class Host : public QObject {
    Q_OBJECT

public:
    explicit Host(Options options);
    ~Host() override;

    /// Shows the window and starts the module. False when the module refuses its settings.
    bool start();

    ModuleLink& link() { return link_; }
    QQuickWindow& window() { return window_; }
    Accounts& accounts() { return accounts_; }
    const Browser& browser() const { return browser_; }

    /// The system's back button.
    void goBack();
    /// `state` is "resumed", "inactive", "paused" or "detached".
    void setLifecycle(const QString& state);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showFrontPage();

    // In the order of their dependencies: each goes away before those above it.
    Options options_;
    QSettings store_;
    ItemFactory items_;
    ModuleLink link_;
    Browser browser_;
    QQuickWindow window_;
    QQuickItem moduleItem_;
    Dialogs dialogs_;
    Accounts accounts_;
    NativeViews views_;
    LeaveBeforeClosing leaveBeforeClosing_{window_, link_, views_};
};

}  // namespace games_host
