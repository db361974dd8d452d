#pragma once

#include <QJsonObject>

#include "examples/games-host/app/module_link.h"

class QSettings;

namespace games_host {

class Dialogs;

/// The app's identity service, behind the account channel. Accounts have no passwords and exist
/// only in `store`. An anonymous player gets no token, so those plays stay on the device.
class Accounts {
public:
    /// The account that is always there, and the id under which its plays are kept.
    static constexpr auto kExampleEmail = "ada@example.com";
    static constexpr auto kExamplePlayerId = "ada";

    Accounts(ModuleLink& link, Dialogs& dialogs, QSettings& store);

    /// Signs in to the example account. Call it before the module starts.
    void startSignedIn();
    /// Signs in to an account, or out with an empty text, as if elsewhere in the app.
    void switchTo(const QString& email);

    /// The current player's user map.
    QJsonObject user() const;

private:
    void showDialog(bool registers, const Respond& respond);
    QString signIn(const QString& email);
    QString createAccount(const QString& email, const QString& name);
    void signOut();
    QVariantMap account(const QString& email) const;

    ModuleLink& link_;
    Dialogs& dialogs_;
    QSettings& store_;
};

}  // namespace games_host
