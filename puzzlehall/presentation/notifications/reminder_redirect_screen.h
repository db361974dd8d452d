#pragma once

#include "puzzlehall/prelude.h"
#include "puzzlehall/presentation/shared/message_screen.h"

namespace puzzlehall {

/// The empty page that a tapped reminder opens. It leads on to the crossword last played, or home.
class ReminderRedirectScreen : public MessageScreen {
public:
    ReminderRedirectScreen() : MessageScreen({}) {}

private:
    void start() override { unawaited(redirect()); }
    Future<void> redirect();
};

}  // namespace puzzlehall
