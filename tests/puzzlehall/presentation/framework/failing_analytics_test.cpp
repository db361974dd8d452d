/*
 * Makes the host refuse one analytics event at a time and checks that the user's request still
 * goes through. Each table row names the request, the event it sends, the host call that should
 * follow and a condition that marks the end. The shared loop starts a new module for the row, runs
 * the request, waits for the end, then compares positions in the host's call record. The refusal
 * itself must surface exactly once, as an error in the zone.
 */
#include "puzzlehall/presentation/onboarding/getting_started_screen.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;

/// A module whose host has no handler for one analytics event. Every other report is answered, so
/// that reports which come when their files have been read cannot fail after the test has looked.
class FailingAnalytics : public PresentationTest {
protected:
    FailingAnalytics() { host.answer("config", "getInTabbedMode", false); }

    void startWithout(const QString& event) {
        // The previous row's screens are closed and its navigator released before the next module
        // starts, so they cannot add calls or errors to the new row.
        if (navigator) {
            navigator->clear();
            navigator.reset();
        }
        // The order matters: reports are answered while the module starts, the record is then
        // emptied so that positions and counts cover the request alone, and the refusal comes last
        // so that starting up does not trip over it.
        host.answer("sdk/analytics", "logEvent", {});
        start();
        host.calls.clear();
        refuseAnalyticsEvent(event);
    }

    /// Where the first call that matches stands among the host's calls; -1 for none.
    qsizetype positionOf(const std::function<bool(const test_support::FakeHost::Call&)>& matches) {
        // Calls are recorded in the order they arrive, so a smaller index means an earlier call.
        const auto found = std::find_if(host.calls.begin(), host.calls.end(), matches);
        return found == host.calls.end() ? -1 : found - host.calls.begin();
    }
    qsizetype positionOfEvent(const QString& name) {
        return positionOf([&](const auto& call) {
            return call.method == "logEvent" && call.arguments["name"] == Value(name);
        });
    }
    qsizetype positionOfCall(const QString& channel, const QString& method) {
        return positionOf(
            [&](const auto& call) { return call.channel == channel && call.method == method; });
    }
};

TEST_F(FailingAnalytics, TheEventGoesFirstAndItsFailureStopsNothing) {
    // Declared outside the table because one lambda fills it and another reads it later; both
    // capture it by reference.
    std::shared_ptr<GettingStartedScreen> guide;
    const struct {
        const char* request;
        std::function<void()> ask;
        QString event;
        /// The host call that the request leads to, or none.
        QStringList then;
        // Polled until it holds, since the requests are started without being awaited. It looks at
        // the effect of the request and not at the refused report.
        std::function<bool()> done;
    } requests[] = {
        {"closing the getting-started dialog",
         [&] {
             open("/Sudoku");
             guide = make<GettingStartedScreen>(nullptr, nullptr, nullptr);
             unawaited(navigator->showDialog(guide));
             unawaited(guide->dismiss());
         },
         "module_dismiss",
         {},
         [&] { return guide->route() == nullptr; }},
        {"opening the home screen with a deep link",
         [&] { open("/?action=createaccount"); },
         "screen_view_g",
         {"router", "didRenderStartScreen"},
         [&] { return positionOfCall("account", "createAccount") >= 0; }},
        {"creating an account on a web game",
         [&] {
             UserManagementMixin& game = *open("/Sudoku").baseViewModel();
             // The game's own load is finished first, so that registration starts from a settled
             // screen.
             waitUntilIdle(top());
             unawaited(game.onCreateAccount());
         },
         "create_account",
         {"account", "createAccount"},
         [&] { return positionOfCall("account", "createAccount") >= 0; }},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.request);
        startWithout(request.event);
        request.ask();
        EXPECT_TRUE(eventually(request.done));
        // This count also supports the order check below: a report that was never sent would have
        // position -1 and so pass as earlier than the call.
        EXPECT_THAT(analyticsEvents(request.event), testing::SizeIs(1));
        if (!request.then.isEmpty()) {
            const qsizetype then = positionOfCall(request.then[0], request.then[1]);
            EXPECT_GE(then, 0);
            EXPECT_LT(positionOfEvent(request.event), then);
        }
        EXPECT_THAT(zone.takeErrors(), ElementsAre("The host has no handler for logEvent on "
                                                   "com.brenlow.puzzlehall/sdk/analytics"));
    }
}

}  // namespace
}  // namespace puzzlehall
