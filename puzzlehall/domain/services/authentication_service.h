#pragma once

#include <functional>

#include "puzzlehall/domain/entity/user.h"
#include "toolkit/host/messenger.h"

namespace puzzlehall {

/// The host's identity service. Its flows run in the host, and whoever it then names is the player.
class AuthenticationService : public SharedObject {
public:
    /// A host that has no account channel, or answers with an error, gives the anonymous player.
    virtual Future<User> loadUser() = 0;
    virtual Future<User> signIn() = 0;
    virtual Future<User> createAccount() = 0;
    virtual Future<void> signOut() = 0;
};

class KwyAuthenticationService final : public AuthenticationService {
public:
    using ChangeHandler = std::function<Future<void>()>;

    /// Takes over the account channel's incoming calls, also beyond its own life. When the host
    /// announces another player, it is answered once `onChange` has ended.
    explicit KwyAuthenticationService(ChangeHandler onChange);

    Future<User> loadUser() override;
    Future<User> signIn() override { return askForUser("signIn"); }
    Future<User> createAccount() override { return askForUser("createAccount"); }
    Future<void> signOut() override { return channel_.send("signOut"); }

private:
    Future<User> askForUser(QString method);

    toolkit::MethodChannel channel_;
};

}  // namespace puzzlehall
