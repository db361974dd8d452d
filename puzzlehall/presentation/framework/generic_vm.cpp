/*
 * Handles accounts for screens without data: a new status updates the reminders, `regStatus` and
 * the navigation bar, with nothing to reload.
 */
#include "puzzlehall/presentation/framework/generic_vm.h"

namespace puzzlehall {

Future<void> GenericVM::onCreateAccount() {
    co_await reportCreateAccountStarted();
    co_await createAccountAt("archives");
}

Future<void> GenericVM::onAuthenticationChanged(RegistrationStatus status) {
    setState(ViewState::Busy);
    updateReminders(status);
    regStatus = status;
    tellNavBar(status);
    setState(ViewState::Idle);
    co_return;
}

}  // namespace puzzlehall
