#include "puzzlehall/domain/usecase/user/account.h"

#include "puzzlehall/domain/usecase/crosswords/play.h"

namespace puzzlehall {
namespace {

Future<void> updateUser() {
    co_await make<UpdateUser>()->execute();
}

}  // namespace

std::shared_ptr<AuthenticationService> makeAuthenticationService() {
    return make<KwyAuthenticationService>(updateUser);
}

void AccountUseCase::adopt(const User& user) const {
    unawaited(users_->save(user));
    crosswords_->jwtToken = user.crosswordsJWT;
}

Future<UserResponse> GetUser::execute() {
    // A sign-out can end while the read is under way, and the player read before it must not bring
    // its token back: what counts is what is stored when the read resumes.
    std::optional<User> stored;
    quint64 read = 0;
    do {
        read = users_->revision();
        stored = co_await users_->getUser();
    } while (users_->revision() != read);
    if (!stored) {
        // It hands the token over itself, in the turn in which the host answers.
        const User user = co_await make<UpdateUser>()->execute();
        co_return UserResponse{user};
    }
    crosswords_->jwtToken = stored->crosswordsJWT;
    co_return UserResponse{*stored};
}

Future<User> UpdateUser::execute() {
    User user = co_await authentication_->loadUser();
    if (!user.isSignedIn()) {
        user.registrationStatus = RegistrationStatus::anonymous;
    }
    adopt(user);
    co_return user;
}

Future<User> SignIn::execute() {
    const User user = co_await authentication_->signIn();
    adopt(user);
    if (user.anonymousId) {
        co_await crosswords_->updateStateUserIds(*user.anonymousId);
        co_await make<SyncCrosswordStates>()->execute();
    }
    co_return user;
}

Future<User> CreateAccount::execute() {
    const User user = co_await authentication_->createAccount();
    adopt(user);
    co_return user;
}

Future<void> SignOut::execute() {
    co_await make<SyncCrosswordStates>()->execute();
    co_await authentication_->signOut();
    crosswords_->jwtToken.reset();
    unawaited(crosswords_->clearCrosswordStates());
    users_->clearUser();
}

Future<UserRegistrationResponse> GetUserRegistration::execute() {
    const UserResponse response = co_await make<GetUser>()->execute();
    co_return UserRegistrationResponse{response.user.registrationStatus};
}

}  // namespace puzzlehall
