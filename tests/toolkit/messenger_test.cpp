#include "toolkit/host/messenger.h"

#include <gmock/gmock.h>

#include "tests/support/async.h"
#include "tests/support/printers.h"

namespace toolkit {
namespace {

using test_support::await;
using Kind = Answer::Kind;

class Channels : public testing::Test {
protected:
    Future<Value> answered(Kind kind, const QByteArray& json) {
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
    EXPECT_THROW(await(answered(Kind::Error, "{oops")), PlatformError);
    EXPECT_THROW(await(answered(Kind::NoHandler, {})), MissingHandlerError);
}

TEST_F(Channels, AnswersFindTheirCallsInAnyOrderAndStrayOnesAreIgnored) {
    const Future<Value> first = channel.invoke("first");
    const Future<Value> second = channel.invoke("second");
    messenger->answer(lastId, {.json = "2"});
    messenger->answer(lastId, {.json = "3"});
    messenger->answer(999, {.json = "4"});
    messenger->answer(lastId - 1, {.json = "1"});
    EXPECT_EQ(await(first), Value(1));
    EXPECT_EQ(await(second), Value(2));
}

TEST_F(Channels, TheHostsCallsGetAValueAnErrorOrNoHandler) {
    channel.setHandler(
        [](const MethodCall& call) { return resolved<Value>(!call.arguments.asBool()); });
    EXPECT_EQ(await(messenger->receive({"test", "not", "true"})).json, "false");
    EXPECT_EQ(await(messenger->receive({"test", "not", "1"})).kind, Kind::Error);
    EXPECT_EQ(await(messenger->receive({"test", "not", "{"})).kind, Kind::Error);
    EXPECT_EQ(await(messenger->receive({"other", "not", "true"})).kind, Kind::NoHandler);
}

}  // namespace
}  // namespace toolkit
