/*
 * Exercises coroutines, futures, zones, streams and clocks by the order in which things happen and
 * the place where failures end up. Tests turn the event loop themselves, through `await` for one
 * future or `settle` for what is queued, so a check placed before such a call sees the state
 * before any resumption. Failures that nobody awaits gather in the fixture's zone, from which a
 * test that expects them takes them.
 */
#include "tests/support/async.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "toolkit/async/stream.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using test_support::await;
using test_support::settle;
using testing::ElementsAre;

class Recorder : public SharedObject {
public:
    Future<int> relay(Future<int> input) {
        steps << "started";
        const int value = co_await input;
        steps << "resumed";
        co_return value;
    }

    QStringList steps;
};

// Both parameters are taken by value, so the coroutine frame owns them and `message` still exists
// after the wait, when the caller's temporary is gone.
Future<void> failAfter(Future<void> gate, QString message) {
    co_await gate;
    throw Error(message);
}

class Async : public testing::Test {
protected:
    test_support::TestZone zone;
};

TEST_F(Async, ACoroutineStartsAtOnceAndResumesFromTheEventLoop) {
    const auto recorder = make<Recorder>();
    const Future<int> result = recorder->relay(resolved(7));
    // The input is resolved already, yet the body has not passed its co_await, because nothing has
    // turned the event loop.
    EXPECT_THAT(recorder->steps, ElementsAre("started"));
    EXPECT_EQ(await(result), 7);
}

TEST_F(Async, ARunningCoroutineKeepsItsObjectUntilItEndsOrIsAbandoned) {
    for (const bool resolves : {true, false}) {
        // An optional lets the second round destroy the promise unresolved, which abandons the
        // coroutines that wait for it.
        std::optional<Promise<int>> promise(std::in_place);
        auto recorder = make<Recorder>();
        const std::weak_ptr watch = recorder;
        // The outer call waits for the inner one and the inner one for the promise, so two
        // suspended frames hold the recorder once the test lets go of it.
        unawaited(recorder->relay(recorder->relay(promise->future())));
        recorder.reset();
        settle();
        EXPECT_FALSE(watch.expired());

        resolves ? promise->resolve(1) : promise.reset();
        settle();
        EXPECT_TRUE(watch.expired()) << resolves;
    }
}

TEST_F(Async, AFailureThatNobodyAwaitsGoesToTheZoneItStartedIn) {
    QStringList inner;
    const Promise<void> gate;
    Zone([&](const std::exception_ptr& error) { inner << messageOf(error); }).run([&] {
        unawaited(failAfter(gate.future(), "inner"));
    });
    unawaited(failAfter(gate.future(), "outer"));
    const Future<void> awaited = failAfter(gate.future(), "awaited");
    // One gate releases all three from outside the inner zone, so the place where a failure is
    // reported depends on where its coroutine started and not on where it was resumed.
    gate.resolve();

    EXPECT_THROW(await(awaited), Error);
    EXPECT_THAT(zone.takeErrors(), ElementsAre("outer"));
    EXPECT_THAT(inner, ElementsAre("inner"));
}

TEST_F(Async, AClosedZoneDropsItsWork) {
    const auto recorder = make<Recorder>();
    const Zone closing;
    closing.run([&] { unawaited(recorder->relay(resolved(1))); });
    closing.close();
    settle();
    EXPECT_THAT(recorder->steps, ElementsAre("started"));
    // The count is back to the test's own reference, so the dropped coroutine has let go of its
    // object as well.
    EXPECT_EQ(recorder.use_count(), 1);
}

TEST_F(Async, WaitForAllOutlastsAnEarlyFailure) {
    const Promise<void> slow;
    // The first future fails on the next turn while the second is still open; the failure is held
    // back until `slow` has ended too.
    const Future<void> all = waitForAll({failAfter(nextTurn(), "early"), slow.future()});
    settle();
    EXPECT_FALSE(all.isSettled());
    slow.resolve();
    EXPECT_THROW(await(all), Error);
}

TEST_F(Async, AReportedFailureGoesToTheWaitersZoneAndTheWaiterGoesOn) {
    QStringList reported;
    Future<void> step;
    Zone([&](const std::exception_ptr& error) { reported << messageOf(error); }).run([&] {
        step = reportingFailure(failAfter(nextTurn(), "report"));
    });
    await(step);
    EXPECT_THAT(reported, ElementsAre("report"));
    await(reportingFailure(nextTurn()));
    EXPECT_THAT(reported, ElementsAre("report"));
}

TEST_F(Async, AListenerHearsLaterEventsUntilItsSubscriptionEnds) {
    const StreamController<int> controller;
    std::vector<int> heard;
    controller.add(1);
    Subscription subscription = controller.stream().listen([&](int n) { heard.push_back(n); });
    // The 1 came before the subscription and is lost. The 2 is queued, not delivered inside add(),
    // and the 3 is still queued when the subscription is cancelled, so only 2 is heard.
    controller.add(2);
    EXPECT_TRUE(heard.empty());
    settle();
    controller.add(3);
    subscription.cancel();
    settle();
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(Async, ASystemTimerMayEndItselfAndReportsWhatItThrows) {
    SystemClock clock;
    Subscription timer;
    timer = clock.every(1ms, [&] {
        // The callback reaches its own subscription through `timer`, which is therefore declared
        // before the call that fills it. It cancels before it throws, as nothing after the throw
        // would run.
        timer.cancel();
        throw Error("tick");
    });
    ASSERT_TRUE(test_support::eventually([&] { return !timer.isActive(); }));
    EXPECT_THAT(zone.takeErrors(), ElementsAre("tick"));
}

TEST_F(Async, AStopwatchCountsOnlyWhileItRuns) {
    const auto clock = make<test_support::ManualClock>();
    Stopwatch stopwatch(clock);
    stopwatch.start();
    clock->advance(2s);
    stopwatch.stop();
    clock->advance(10s);
    stopwatch.start();
    clock->advance(3s);
    // 2s before the stop and 3s after the second start make 5s; the 10s between them do not count.
    EXPECT_EQ(stopwatch.elapsed(), 5s);
    // A reset sets the count to zero but does not stop the watch, so the next second counts.
    stopwatch.reset();
    clock->advance(1s);
    EXPECT_EQ(stopwatch.elapsed(), 1s);
}

}  // namespace
}  // namespace toolkit
