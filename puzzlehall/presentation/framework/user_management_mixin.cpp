/*
 * Runs the host's sign-in, sign-out and account creation for view models. Each compares
 * registration statuses and calls the subclass's `onAuthenticationChanged` only when there is a
 * change to react to. That override in turn uses `updateReminders` and `tellNavBar` to pass the
 * new status on.
 */
#include "puzzlehall/presentation/framework/user_management_mixin.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/notifications/reminders.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/presentation/navbar/universal_nav_bar_vm.h"

namespace puzzlehall {

void UserManagementMixin::setAuthChangedListener(UniversalNavBarVM* listener) {
    authChangedListener_ = listener;
}

Future<void> UserManagementMixin::signIn() {
    pendingLogin = true;
    const User signedIn = co_await make<SignIn>()->execute();
    // An unchanged status, as when the player was already signed in, causes no reaction and leaves
    // `user` alone.
    if (signedIn.registrationStatus != regStatus) {
        // Stored before the reaction starts, so that an override can read the new user.
        user = signedIn;
        unawaited(onAuthenticationChanged(signedIn.registrationStatus));
    }
}

Future<void> UserManagementMixin::signOut() {
    if (regStatus != RegistrationStatus::anonymous) {
        co_await make<SignOut>()->execute();
        unawaited(onAuthenticationChanged(RegistrationStatus::anonymous));
    }
}

void UserManagementMixin::onPlayButtonPressed() {
    unawaited(make<LogAnalyticsEvent>("start_playing")->execute());
}

Future<void> UserManagementMixin::reportCreateAccountStarted() {
    return reportingFailure(make<LogAnalyticsEvent>("create_account")->execute());
}

Future<void> UserManagementMixin::createAccountAt(QString location) {
    pendingRegistration = true;
    const User created = co_await make<CreateAccount>()->execute();
    if (created.registrationStatus != regStatus) {
        // Waited for, so that the report below comes after the view model has taken on the new
        // status.
        co_await onAuthenticationChanged(created.registrationStatus);
        // Read again after the wait: an override that clears the flag during its reaction
        // suppresses this report.
        if (pendingRegistration) {
            co_await LogAccountCreation(location).execute();
        }
    }
    pendingRegistration = false;
}

Future<void> UserManagementMixin::createAccountAndAnnounce() {
    pendingRegistration = true;
    const User created = co_await make<CreateAccount>()->execute();
    if (created.registrationStatus != regStatus) {
        // The flag is still set when the reaction starts, which lets the override tell a creation
        // begun here from another change of status.
        unawaited(onAuthenticationChanged(created.registrationStatus));
    }
}

void UserManagementMixin::updateReminders(RegistrationStatus status) {
    unawaited(make<UpdateNotificationsOnRegistrationStatusChanged>()->execute(status));
}

void UserManagementMixin::tellNavBar(RegistrationStatus status) const {
    // The pointer is a `QPointer`, so it is null both before a bar registers and after that bar's
    // view model is destroyed.
    if (authChangedListener_) {
        authChangedListener_->onAuthenticationChanged(status);
    }
}

}  // namespace puzzlehall
