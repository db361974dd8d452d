/*
 * Drives registration, sign-in and sign-out through a game screen or its navigation bar, and
 * checks what reaches the scripted host: analytics events, cookies and account calls. The host's
 * answer to an account method is set before the action that needs it. Results are then read from
 * the recorded calls, from the bar's properties, or from the zone that collects errors nobody
 * awaited.
 */
#include "puzzlehall/presentation/framework/generic_vm.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Value kMember = toolkit::parseJson(R"({"anonymousId": "ann", "userId": "1",
    "longLivedSessionKey": "a b;c", "user": {"crosswordsJWT": "token", "firstName": "Ann"}})");

class AccountActions : public PresentationTest {
protected:
    /// A screen that loads nothing, with its navigation bar.
    UniversalNavBarVM& openBar() {
        // Uses the generic view model and is pushed over the game, so whatever the bar knows of
        // the player cannot come from a load by this screen.
        struct PlainScreen : BaseView {
            PlainScreen() : BaseView("Plain", locate<GenericVM>()) {}
        };
        open("/Sudoku");
        unawaited(navigator->push(toolkit::Route::page(make<PlainScreen>())));
        UniversalNavBarVM& bar = *top().makeNavBar(&barItem_);
        settle();
        return bar;
    }

    static QString greeting(const UniversalNavBarVM& bar) {
        return bar.property("signInButtonText").toString();
    }

private:
    QObject barItem_;
};

// The first attempt has no scripted answer for createAccount and makes no account. It must leave
// neither a registration report nor the pending flag behind, or a later load could report an
// account that does not exist.
TEST_F(AccountActions, AnAccountIsReportedOnlyWhenOneWasMadeAndAfterTheReload) {
    UserManagementMixin& game = *open("/Sudoku").baseViewModel();
    await(game.onCreateAccount());
    EXPECT_THAT(analyticsEvents("registration_cta"), IsEmpty());
    EXPECT_FALSE(game.pendingRegistration);

    host.answer("account", "createAccount", kMember);
    await(game.onCreateAccount());
    // The count covers both attempts: this event marks the request, while registration_cta below
    // marks the success.
    EXPECT_EQ(analyticsEvents("create_account").size(), 2);
    EXPECT_THAT(analyticsEvents("registration_cta"),
                ElementsAre(Value(ValueMap{{"cta_location", "sudoku"}})));
    // The key "a b;c" must arrive percent-encoded, with the space as %20 and the semicolon as %3B,
    // because a bare semicolon would end the cookie's value.
    EXPECT_EQ(host.arguments("device", "setCookie").last(),
              toolkit::parseJson(R"({"name": "kwy_lsid", "domain": "puzzles.pellridge.example",
                                     "path": "/", "secure": true, "value": "a%20b%3Bc"})"));
}

TEST_F(AccountActions, APlayerWithoutASessionKeyLosesTheEarlierPlayersCookie) {
    host.fail("account", "getUser");
    waitUntilIdle(open("/Sudoku"));
    EXPECT_EQ(host.arguments("device", "removeCookie").size(), 1);
    EXPECT_THAT(host.arguments("device", "setCookie"), IsEmpty());
}

// The tap returns nothing to await, so the refusal can be seen only in the zone's errors.
TEST_F(AccountActions, AFailedSignInStaysPendingAndReachesTheZone) {
    host.fail("account", "signIn");
    openBar().onSignInTapped();
    EXPECT_THAT(zone.takeErrors(), ElementsAre("refused"));
    EXPECT_TRUE(top().baseViewModel()->pendingLogin);
}

TEST_F(AccountActions, TheBarFollowsThePlayerOnAScreenThatNeverLoadsThem) {
    UniversalNavBarVM& bar = openBar();
    EXPECT_EQ(greeting(bar), "Sign in");

    host.answer("account", "createAccount", kMember);
    await(bar.onCreateAccount());
    EXPECT_EQ(greeting(bar), "Hi,\u00A0Ann");
    EXPECT_FALSE(bar.isAnonymous());

    bar.onSignOut();
    ASSERT_TRUE(eventually([&] { return bar.isAnonymous(); }));
    EXPECT_TRUE(host.methods("account").contains("signOut"));
    EXPECT_EQ(greeting(bar), "Sign in");

    // Registering again after the sign-out shows that the bar still follows the player after a
    // full round trip.
    await(bar.onCreateAccount());
    EXPECT_EQ(greeting(bar), "Hi,\u00A0Ann");
}

TEST_F(AccountActions, AMemberWithoutANameIsGreetedAndAPuzzleRowWithoutAPuzzleOnlyCloses) {
    signInOnHost();
    UniversalNavBarVM& bar = openBar();
    EXPECT_EQ(greeting(bar), "Hello");

    // The menu has to be open first, or the closed state checked below would prove nothing about
    // the row.
    bar.onMenuButtonTapped();
    bar.onRowTapped("/crossword/puzzle");
    EXPECT_FALSE(bar.isExpanded());
    EXPECT_THAT(stack(), ElementsAre("/Sudoku", "Plain"));
}

}  // namespace
}  // namespace puzzlehall
