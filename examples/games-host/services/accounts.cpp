/*
 * Answers the module's questions about the player from the settings store. Two keys hold the
 * state: the address that is signed in, and an anonymous id that remains stored during a sign-in.
 * user() builds its answer from them on each call, so nothing is cached. An empty map from
 * account() means that there is no such account, and an empty text from signIn() or
 * createAccount() means success.
 */
#include "examples/games-host/services/accounts.h"

#include <QFile>
#include <QSettings>
#include <QUuid>

#include "examples/games-host/app/dialogs.h"

namespace games_host {
namespace {

constexpr auto kChannel = "account";
constexpr auto kSignedInKey = "identity/signedIn";
constexpr auto kAnonymousIdKey = "identity/anonymousId";

// QSettings takes a slash in a key as a group separator, so the address is encoded: "a/b" becomes
// "accounts/a%2Fb".
QString keyOf(const QString& email) {
    return "accounts/" + email.toUtf8().toPercentEncoding();
}

}  // namespace

Accounts::Accounts(ModuleLink& link, Dialogs& dialogs, QSettings& store)
    : link_(link), dialogs_(dialogs), store_(store) {
    // On a first run this creates the anonymous id, which user() and createAccount() read.
    if (!store_.contains(kAnonymousIdKey)) {
        signOut();
    }
    link.on(kChannel, "getUser", [this](const QJsonValue&) { return user(); });
    link.onLater(kChannel, "signIn", [this](auto&, auto respond) { showDialog(false, respond); });
    link.onLater(kChannel, "createAccount",
                 [this](auto&, auto respond) { showDialog(true, respond); });
    link.on(kChannel, "signOut", [this](const QJsonValue&) {
        signOut();
        return QJsonValue();
    });
}

void Accounts::startSignedIn() {
    // A module that has run before remembers its player, and has to be told of another.
    const bool hasRunBefore = QFile::exists(store_.fileName());
    // The comparison has to come before signIn(), which overwrites the stored address.
    if (hasRunBefore && store_.value(kSignedInKey) != kExampleEmail) {
        QObject::connect(&link_, &ModuleLink::started,
                         [this] { link_.call(kChannel, "authenticationDidChange"); });
    }
    signIn(kExampleEmail);
}

void Accounts::switchTo(const QString& email) {
    if (email.isEmpty()) {
        signOut();
    } else {
        signIn(email);
    }
    // Sent after the store has changed, so that a getUser that follows finds the new player.
    link_.call(kChannel, "authenticationDidChange");
}

QJsonObject Accounts::user() const {
    const QVariantMap current = account(store_.value(kSignedInKey).toString());
    // Also taken when the stored address has no account record.
    if (current.isEmpty()) {
        return {{"anonymousId", store_.value(kAnonymousIdKey).toString()}, {"user", QJsonObject()}};
    }
    const QString id = current["playerId"].toString();
    const QString name = current["name"].toString();
    // The ids all derive from the player id, so "ada" gives "account-ada". The first word of the
    // name becomes the first name and the rest the last name, which is empty for a single word.
    return {{"anonymousId", id},
            {"userId", "account-" + id},
            {"longLivedSessionKey", "session-" + id},
            {"user", QJsonObject{{"crosswordsJWT", "player." + id},
                                 {"firstName", name.section(' ', 0, 0)},
                                 {"lastName", name.section(' ', 1)}}}};
}

void Accounts::showDialog(bool registers, const Respond& respond) {
    const QVariantMap properties{{"registers", registers},
                                 {"suggestedEmail", registers ? "" : kExampleEmail}};
    // The callback runs after this method may have returned, so it copies `respond` and
    // `registers`. An empty form tries nothing and answers with the current user. An objection
    // goes back to the dialog and leaves the module's call unanswered, so the player can try
    // again.
    dialogs_.open("AccountDialog", properties, [=, this](const QVariantMap& form) {
        // Stored keys are compared exactly, so the address gets one spelling before either path
        // uses it.
        const QString email = form["email"].toString().trimmed().toLower();
        QString objection;
        if (!form.isEmpty()) {
            objection = registers ? createAccount(email, form["name"].toString().simplified())
                                  : signIn(email);
        }
        if (objection.isEmpty()) {
            respond({user()});
        }
        return objection;
    });
}

QString Accounts::signIn(const QString& email) {
    if (account(email).isEmpty()) {
        return "There is no account with this address.";
    }
    store_.setValue(kSignedInKey, email);
    return {};
}

QString Accounts::createAccount(const QString& email, const QString& name) {
    if (name.isEmpty() || !email.contains('@')) {
        return "Enter your name and email address.";
    }
    if (!account(email).isEmpty()) {
        return "There is already an account with this address.";
    }
    // The new account takes over the anonymous player's id, and so the plays made under it.
    store_.setValue(keyOf(email),
                    QVariantMap{{"name", name}, {"playerId", store_.value(kAnonymousIdKey)}});
    return signIn(email);
}

void Accounts::signOut() {
    store_.remove(kSignedInKey);
    // A fresh id keeps the next anonymous player apart from an account that took over the old one.
    store_.setValue(kAnonymousIdKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QVariantMap Accounts::account(const QString& email) const {
    // This account needs no record in the store, and since it is found here, createAccount()
    // refuses its address.
    if (email == kExampleEmail) {
        return {{"name", "Ada Quill"}, {"playerId", kExamplePlayerId}};
    }
    return email.isEmpty() ? QVariantMap() : store_.value(keyOf(email)).toMap();
}

}  // namespace games_host
