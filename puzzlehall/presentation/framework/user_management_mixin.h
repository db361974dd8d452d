#pragma once

#include <QPointer>

#include "puzzlehall/domain/entity/user.h"
#include "puzzlehall/presentation/framework/base_view_model.h"

namespace puzzlehall {

class UniversalNavBarVM;

/// What every screen's view model knows of the player, and how it signs them in and out.
class UserManagementMixin : public BaseViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void setAuthChangedListener(UniversalNavBarVM* listener);

    Future<void> signIn();
    Future<void> signOut();
    void onPlayButtonPressed();

    virtual Future<void> onCreateAccount() = 0;
    virtual Future<void> onAuthenticationChanged(RegistrationStatus status) = 0;

    User user;
    /// A sign-in or an account creation was started here, and its success is still to be reported.
    bool pendingLogin = false;
    bool pendingRegistration = false;
    RegistrationStatus regStatus = RegistrationStatus::anonymous;

protected:
    /// Logs "create_account", the first step of most account creations. A failure goes to the
    /// zone, and the creation goes on.
    static Future<void> reportCreateAccountStarted();

    /// Runs the host's registration. When that changes the status, waits for this view model's
    /// reaction and then reports the new account as made at `location`.
    Future<void> createAccountAt(QString location);

    /// Runs the host's registration and leaves the report to `onAuthenticationChanged`.
    Future<void> createAccountAndAnnounce();

    /// The two steps that every `onAuthenticationChanged` has. Neither is waited for.
    static void updateReminders(RegistrationStatus status);
    void tellNavBar(RegistrationStatus status) const;
    bool hasNavBar() const { return !authChangedListener_.isNull(); }

private:
    QPointer<UniversalNavBarVM> authChangedListener_;
};

}  // namespace puzzlehall
