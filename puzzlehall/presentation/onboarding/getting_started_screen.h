#pragma once

#include <functional>

#include <QtQml/qqmlregistration.h>

#include "puzzlehall/prelude.h"
#include "toolkit/navigation/screen.h"

namespace puzzlehall {

/// What a help dialog's button does. It is given the dialog, which stays open unless it closes it.
using DialogAction = std::function<void(toolkit::Screen& dialog)>;

/// The written guide. Whoever opens it decides where its buttons and its link lead.
class GettingStartedScreen : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened in C++")

public:
    GettingStartedScreen(DialogAction startPlaying, DialogAction takeTheTour,
                         DialogAction createAccount);

    Q_INVOKABLE void startPlaying() { run(startPlaying_); }
    Q_INVOKABLE void takeTheTour() { run(takeTheTour_); }
    Q_INVOKABLE void createAccount() { run(createAccount_); }
    /// The close button: reports the dismissal, then closes, also when the report fails.
    Q_INVOKABLE toolkit::Future<void> dismiss();

private:
    void run(const DialogAction& action);

    DialogAction startPlaying_;
    DialogAction takeTheTour_;
    DialogAction createAccount_;
};

}  // namespace puzzlehall
