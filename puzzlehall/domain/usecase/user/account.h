#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/data/repository/user_repository.h"
#include "puzzlehall/domain/entity/responses.h"
#include "puzzlehall/domain/services/authentication_service.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// The locator's factory: a service that runs `UpdateUser` when the host announces a change.
std::shared_ptr<AuthenticationService> makeAuthenticationService();

/// The collaborators of the use cases that keep the stored player and the token in step with the
/// host.
class AccountUseCase : public SharedObject {
protected:
    /// Stores the player, without waiting, and hands its token to the crossword repository.
    void adopt(const User& user) const;

    std::shared_ptr<UserRepository> users_ = locate<UserRepository>();
    std::shared_ptr<CrosswordRepository> crosswords_ = locate<CrosswordRepository>();
    std::shared_ptr<AuthenticationService> authentication_ = locate<AuthenticationService>();
};

/// The stored player, or the host's when none is stored.
class GetUser final : public AccountUseCase {
public:
    Future<UserResponse> execute();
};

/// Replaces the stored player with the host's.
class UpdateUser final : public AccountUseCase {
public:
    Future<User> execute();
};

/// Runs the host's sign-in flow, then gives the stored plays to that player and pushes them.
class SignIn final : public AccountUseCase {
public:
    Future<User> execute();
};

class CreateAccount final : public AccountUseCase {
public:
    Future<User> execute();
};

/// Pushes what it can and signs out; then deletes the player and every play, pushed or not.
class SignOut final : public AccountUseCase {
public:
    Future<void> execute();
};

class GetUserRegistration final : public SharedObject {
public:
    Future<UserRegistrationResponse> execute();
};

class GetUserStream {
public:
    Stream<std::optional<User>> execute() const { return users_->userStream(); }

private:
    std::shared_ptr<UserRepository> users_ = locate<UserRepository>();
};

/// Forgets the stored player, so that the next `GetUser` asks the host.
class ClearUserCache {
public:
    void execute() const { users_->clearUser(); }

private:
    std::shared_ptr<UserRepository> users_ = locate<UserRepository>();
};

}  // namespace puzzlehall
