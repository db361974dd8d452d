/*
 * Checks the use cases that read, replace and forget the player, and the token the crossword
 * repository holds for that player. A test scripts the host's account answers, runs a use case,
 * then compares the stored player, the token, and the plays kept locally and on the server. Steps
 * within a test build on each other, since the host, the database and the repositories stay the
 * same unless a test restarts or replaces them.
 */
#include "puzzlehall/domain/usecase/user/account.h"

#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

using GetUserTest = RepositoryTest;
using AccountTest = OnlineRepositoryTest;

/// The stored player, read when asked but handed over only when the test says, as a slow read
/// would be. Only the first read waits.
class SlowUsers final : public UserRepository {
public:
    explicit SlowUsers(std::shared_ptr<UserRepository> users) : users_(std::move(users)) {}

    Future<std::optional<User>> getUser() override {
        // The player is read before the wait, so the caller later receives what was stored then,
        // whatever has changed in the meantime.
        const std::optional<User> read = co_await users_->getUser();
        // The flag is cleared before suspending, so a second read made during the wait goes
        // straight through.
        if (std::exchange(waits_, false)) {
            co_await readGiven.future();
        }
        co_return read;
    }
    Future<void> save(User user) override { return users_->save(std::move(user)); }
    void clearUser() override { users_->clearUser(); }
    // Passed through live rather than held back with the read, so a change made during the wait is
    // visible here.
    quint64 revision() const override { return users_->revision(); }
    Stream<std::optional<User>> userStream() const override { return users_->userStream(); }
    Future<QString> getOnboardingCompletedVersion() override {
        return users_->getOnboardingCompletedVersion();
    }
    Future<void> setOnboardingCompletedVersion(QString version) override {
        return users_->setOnboardingCompletedVersion(std::move(version));
    }

    Promise<void> readGiven;

private:
    std::shared_ptr<UserRepository> users_;
    bool waits_ = true;
};

TEST_F(GetUserTest, AsksTheHostOnlyWhileNobodyIsStored) {
    host.answer("account", "getUser", userMap("ann"));
    await(make<GetUser>()->execute());
    // Restarting the repositories makes the next read depend on what was stored, not on what the
    // old objects still held in memory.
    stopRepositories();
    startRepositories(http);

    EXPECT_EQ(await(make<GetUserRegistration>()->execute()).status, RegistrationStatus::registered);
    EXPECT_EQ(crosswords->jwtToken, "player.ann");
    EXPECT_EQ(host.methods("account").size(), 1);

    // With the stored player gone the host is asked again, which brings its calls to two.
    make<ClearUserCache>()->execute();
    await(make<GetUser>()->execute());
    EXPECT_EQ(host.methods("account").size(), 2);
}

TEST_F(GetUserTest, AHostThatCannotAnswerGivesTheAnonymousPlayerButAMalformedAnswerFails) {
    // A token left from an earlier player must be dropped when the read ends with the anonymous
    // one.
    crosswords->jwtToken = "stale";
    host.removeHandler("account", "getUser");
    EXPECT_EQ(await(make<GetUser>()->execute()).user, User::forStatus());
    EXPECT_FALSE(crosswords->jwtToken);

    host.fail("account", "getUser");
    EXPECT_EQ(await(make<UpdateUser>()->execute()), User::forStatus());

    // The answer lacks the required user map. That is an error to pass on, unlike a host that is
    // absent or fails, which yields the anonymous player.
    host.answer("account", "getUser", ValueMap{{"userId", "1"}});
    EXPECT_THROW(await(make<UpdateUser>()->execute()), TypeError);
}

TEST_F(AccountTest, TheHostsAnnouncementReplacesThePlayerOrIsAnsweredWithTheFailure) {
    using Kind = toolkit::Answer::Kind;
    QStringList heard;
    const Subscription listening = make<GetUserStream>()->execute().listen(
        [&](const std::optional<User>& user) { heard << (user ? *user->anonymousId : "nobody"); });

    host.answer("account", "getUser", userMap("bob"));
    // A method name the module does not know is still answered with a value, not an error.
    EXPECT_EQ(await(host.call("account", "somethingElse")).kind, Kind::Value);
    EXPECT_EQ(await(host.call("account", "authenticationDidChange")).kind, Kind::Value);
    EXPECT_EQ(crosswords->jwtToken, "player.bob");

    // A number is not a player, so the announcement is answered with an error, and the listener
    // hears nothing of it: only bob and the later clearing are in the list.
    host.answer("account", "getUser", 1);
    EXPECT_EQ(await(host.call("account", "authenticationDidChange")).kind, Kind::Error);
    make<ClearUserCache>()->execute();
    settle();
    EXPECT_EQ(heard, (QStringList{"bob", "nobody"}));
}

TEST_F(AccountTest, SigningInCarriesThePlaysOverButCreatingAnAccountDoesNot) {
    await(crosswords->createCrosswordState(kPlayer, puzzleId(), kCrosswordType));
    host.answer("account", "createAccount", userMap("bob"));
    await(make<CreateAccount>()->execute());
    EXPECT_EQ(crosswords->jwtToken, "player.bob");
    EXPECT_TRUE(marked().isEmpty());

    // This play belongs to guest and is written straight to the database, so signing in is what
    // has to bring it to the server.
    CrosswordState guestPlay = playOf(puzzleId(1), "guest");
    guestPlay.userID = "guest";
    database->saveCrosswordState(guestPlay.gameDataID, guestPlay.toJson());
    host.answer("account", "signIn", userMap(kPlayer));
    await(make<SignIn>()->execute());
    EXPECT_EQ(serverCells(puzzleId(1)), guestPlay.state);
}

TEST_F(AccountTest, SigningOutPushesFirstAndForgetsOnlyOnceTheHostAgrees) {
    await(crosswords->saveCrosswordState(playOf(puzzleId(), "A")));
    // The host refuses, yet the server already has the cells, which shows that the push comes
    // before the host is asked. The local play, the token and the player all remain.
    host.fail("account", "signOut");
    EXPECT_THROW(await(make<SignOut>()->execute()), toolkit::PlatformError);
    EXPECT_EQ(serverCells(puzzleId()), QStringList{"A"});
    EXPECT_EQ(storedCells(puzzleId()), QStringList{"A"});
    EXPECT_TRUE(crosswords->jwtToken && await(users->getUser()));

    host.answer("account", "signOut", nullptr);
    await(make<SignOut>()->execute());
    EXPECT_FALSE(database->loadCrosswordState(puzzleId()));
    EXPECT_FALSE(crosswords->jwtToken || await(users->getUser()));
}

TEST_F(AccountTest, APlayerReadBeforeASignOutEndedDoesNotBringItsTokenBack) {
    // The sign-out stays open until the test resolves this promise, which leaves time to begin a
    // read in the middle of it.
    const Promise<Value> hostAgrees;
    host.respond("account", "signOut", [hostAgrees](const Value&) { return hostAgrees.future(); });
    const Future<void> signingOut = make<SignOut>()->execute();
    // The read must begin only after the sign-out has reached the host, and the rest of the test
    // means nothing otherwise.
    ASSERT_TRUE(eventually([&] { return host.methods("account").contains("signOut"); }));

    const auto slowUsers = make<SlowUsers>(users);
    // The locator already holds a user repository, so replacing it has to be allowed first.
    locator().allowReassignment();
    locator().registerSingleton<UserRepository>(slowUsers);
    const Future<UserResponse> reading = make<GetUser>()->execute();
    // Lets the read pick up the player who is still stored and stop at its wait.
    settle();
    // From here the host knows nobody, so asking it again cannot bring the player back either.
    host.answer("account", "getUser", nullptr);
    hostAgrees.resolve(Value());
    await(signingOut);
    // Released only once the sign-out has ended, so the read resumes with a player who is no
    // longer signed in. Neither that player nor the token may come back.
    slowUsers->readGiven.resolve();

    EXPECT_FALSE(await(reading).user.isSignedIn());
    EXPECT_FALSE(crosswords->jwtToken);
}

}  // namespace
}  // namespace puzzlehall
