/*
 * Checks both directions of a channel: calls that go out and find their answers by id, and calls
 * from the host that a handler answers. The fixture plays the host, as the messenger's send
 * callback only notes the id in `lastId`, and a test answers with that id when it chooses. Nothing
 * leaves the process.
 */
#include "toolkit/host/messenger.h"

#include <gmock/gmock.h>

#include "tests/support/async.h"
#include "tests/support/printers.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using test_support::await;
using testing::ElementsAre;
using Kind = Answer::Kind;

class Channels : public testing::Test {
protected:
    Future<Value> answered(Kind kind, const QByteArray& json) {
        // The send callback has to run before invoke() returns, so that `lastId` names this call
        // when it is answered on the next line.
        const Future<Value> result = channel.invoke("ask");
        messenger->answer(lastId, {kind, json});
        return result;
    }

    test_support::TestZone zone;
    quint64 lastId = 0;
    std::shared_ptr<Messenger> messenger =
        make<Messenger>([this](quint64 id, const Message&) { lastId = id; });
    MethodChannel channel{messenger, "test"};
};

TEST_F(Channels, EachKindOfAnswerHasItsOutcome) {
    EXPECT_EQ(await(answered(Kind::Value, "[1]")), Value(ValueList{1}));
    EXPECT_THROW(await(answered(Kind::Value, "{oops")), FormatError);
    EXPECT_THROW(await(answered(Kind::Error, R"({"code":"denied"})")), PlatformError);
    // An error whose details cannot be read is still a PlatformError, unlike a value that cannot
    // be read.
    EXPECT_THROW(await(answered(Kind::Error, "{oops")), PlatformError);
    EXPECT_THROW(await(answered(Kind::NoHandler, {})), MissingHandlerError);
}

TEST_F(Channels, AnswersFindTheirCallsInAnyOrderAndStrayOnesAreIgnored) {
    const Future<Value> first = channel.invoke("first");
    const Future<Value> second = channel.invoke("second");
    messenger->answer(lastId, {.json = "2"});
    // The same id for a second time: its call is already answered, so the 3 changes nothing.
    messenger->answer(lastId, {.json = "3"});
    messenger->answer(999, {.json = "4"});
    // Counts on consecutive ids, which makes the first call's id one less than the last.
    messenger->answer(lastId - 1, {.json = "1"});
    EXPECT_EQ(await(first), Value(1));
    EXPECT_EQ(await(second), Value(2));
}

TEST_F(Channels, TheHostsCallsGetAValueAnErrorOrNoHandler) {
    channel.setHandler(
        [](const MethodCall& call) { return resolved<Value>(!call.arguments.asBool()); });
    EXPECT_EQ(await(messenger->receive({"test", "not", "true"})).json, "false");
    // The 1 is readable JSON but not a bool, so the handler fails on it; the "{" below cannot be
    // read at all.
    EXPECT_EQ(await(messenger->receive({"test", "not", "1"})).kind, Kind::Error);
    EXPECT_EQ(await(messenger->receive({"test", "not", "{"})).kind, Kind::Error);
    EXPECT_EQ(await(messenger->receive({"other", "not", "true"})).kind, Kind::NoHandler);
}

TEST_F(Channels, ACallLeftUnansweredIsNamedOnceAfterThePatienceAndWaitsOn) {
    const auto clock = make<test_support::ManualClock>();
    QStringList late;
    messenger->watchForSilence(clock, 10s, [&](const QString& channelName, const QString& method) {
        late << channelName + " " + method;
    });
    const Future<Value> slow = channel.invoke("slow");
    const quint64 slowId = lastId;
    const Future<Value> quick = channel.invoke("quick");
    clock->advance(9s);
    // Answered at 9s, one second before the patience ends, so only the slow call is named at 10s.
    messenger->answer(lastId, {.json = "1"});
    clock->advance(1s);
    EXPECT_THAT(late, ElementsAre("test slow"));
    clock->advance(1min);
    // Being named does not end a call; its late answer still completes it.
    messenger->answer(slowId, {.json = "2"});
    EXPECT_EQ(await(slow), Value(2));
    EXPECT_EQ(await(quick), Value(1));

    const Future<Value> dropped = channel.invoke("dropped");
    // Disconnecting before the patience ends drops the watch as well, so the call is not named and
    // no timer is left.
    messenger->disconnect();
    clock->advance(1min);
    EXPECT_THAT(late, ElementsAre("test slow"));
    EXPECT_EQ(clock->activeTimers(), 0);
}

}  // namespace
}  // namespace toolkit
