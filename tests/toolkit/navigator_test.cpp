/*
 * Drives a navigator with screens that log what happens to them, then compares the log, the stack
 * and the reported screen names. The fixture's factory turns each route name into a LoggingScreen,
 * which writes into the `events` of its test. A pop first asks the top screen through `willPop`
 * and may have to wait for the decision, so tests await `maybePop` or settle before they compare.
 */
#include "toolkit/navigation/navigator.h"

#include <gmock/gmock.h>

#include "tests/support/async.h"
#include "tests/support/printers.h"
#include "toolkit/navigation/route_observer.h"

namespace toolkit {
namespace {

using test_support::await;
using test_support::settle;
using testing::ElementsAre;

class Navigation : public testing::Test {
protected:
    /// Writes what happens to it into the test's `events`.
    class LoggingScreen : public Screen {
    public:
        LoggingScreen(const QString& name, Navigation& test) : Screen(name), test_(test) {}

        // While unset, the screen agrees to a pop at once; a test sets it to hold the decision
        // back.
        std::optional<Promise<bool>> decision;

    private:
        void start() override {
            // The subscription needs the route, which is built around a finished screen and so
            // does not exist yet in the constructor.
            poppedTo_ = test_.routeObserver->subscribe(*route(), [this] { note("popped to"); });
        }
        void dispose() override {
            // The callback holds a bare `this`, so it must not outlast the screen's use.
            poppedTo_.cancel();
            note("disposed");
        }
        Future<bool> willPop() override {
            note("asked");
            return decision ? decision->future() : resolved(true);
        }
        void note(const QString& event) const { test_.events << view() + " " + event; }

        Navigation& test_;
        Subscription poppedTo_;
    };

    Navigation() { open("/"); }
    // Disposing a screen writes to `events`, so the stack is cleared while the fixture's members
    // still exist.
    ~Navigation() override { navigator->clear(); }

    std::shared_ptr<LoggingScreen> screen(const QString& name) {
        return make<LoggingScreen>(name, *this);
    }

    void open(const QString& name) { unawaited(navigator->pushNamed(name)); }

    QStringList stack() const {
        QStringList views;
        for (int i = 0; i < navigator->rowCount(); ++i) {
            views << navigator->routeAt(i).screen->view();
        }
        return views;
    }

    test_support::TestZone zone;
    QStringList events;
    QStringList screenViews;
    std::shared_ptr<RouteObserver> routeObserver = make<RouteObserver>();
    // Declared after the members that its initialiser and callbacks use, `routeObserver` above
    // all.
    std::shared_ptr<Navigator> navigator = make<Navigator>(
        [this](const RouteSettings& to) { return Route::page(screen(to.name), to.name); },
        std::vector<std::shared_ptr<NavigatorObserver>>{
            make<ScreenViewObserver>([this](const QString& name) { screenViews << name; }),
            routeObserver},
        [this] { events << "module closed"; });
};

TEST_F(Navigation, OnlyAPagePoppedOffAPageCountsAsPoppedTo) {
    const auto dialog = screen("dialog");
    const Future<Value> result = navigator->showDialog(dialog);
    // Popping this page uncovers the dialog and not the page below it, so neither a "popped to"
    // nor a new screen view follows.
    open("/over-dialog");
    await(navigator->maybePop());
    dialog->closeWith(7);
    EXPECT_EQ(await(result), Value(7));

    open("/first");
    // The replacement disposes /first without asking it and uncovers nothing. Only the pop of
    // /second brings "/" back to the top.
    unawaited(navigator->pushReplacementNamed("/second"));
    await(navigator->maybePop());

    EXPECT_THAT(events,
                ElementsAre("/over-dialog asked", "/over-dialog disposed", "dialog disposed",
                            "/first disposed", "/second asked", "/second disposed", "/ popped to"));
    EXPECT_THAT(screenViews, ElementsAre("/", "/over-dialog", "/first", "/second", "/"));
}

TEST_F(Navigation, RemovesRoutesDownToANameAndNeverEmptiesTheStack) {
    open("/archive");
    // Removes /archive and stops at "/", which stays below the new page.
    unawaited(navigator->pushNamedAndRemoveUntil("/play", nullptr, "/"));
    EXPECT_THAT(stack(), ElementsAre("/", "/play"));
    navigator->popUntil("/");
    EXPECT_THAT(stack(), ElementsAre("/"));

    // No route has this name, so everything below the new page goes. As /play is then the last
    // route, popping it closes the module and leaves the stack as it is.
    unawaited(navigator->pushNamedAndRemoveUntil("/play", nullptr, "/absent"));
    await(navigator->maybePop());
    EXPECT_THAT(stack(), ElementsAre("/play"));
    EXPECT_EQ(events.last(), "module closed");
    // "/" is no longer on the stack, yet the call must end with it there alone.
    navigator->popUntil("/");
    EXPECT_THAT(stack(), ElementsAre("/"));
}

TEST_F(Navigation, ASlowDecisionIsAskedOnceAndClosesOnlyItsOwnScreen) {
    const auto play = screen("play");
    play->decision.emplace();
    unawaited(navigator->push(Route::page(play)));
    unawaited(navigator->maybePop());
    // The first pop still waits for its decision, so this one must not ask again; the log holds a
    // single "play asked".
    unawaited(navigator->maybePop());
    open("/meanwhile");
    // The screen is now covered, so agreeing must take it out from below /meanwhile and not pop
    // the top.
    play->decision->resolve(true);
    settle();
    // The screen has already gone, so closing it once more must leave the stack alone.
    play->close();

    EXPECT_THAT(events, ElementsAre("play asked", "play disposed"));
    EXPECT_THAT(stack(), ElementsAre("/", "/meanwhile"));
}

}  // namespace
}  // namespace toolkit
