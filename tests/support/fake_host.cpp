/*
 * Plays the host at the far end of the messenger. A call from the module arrives in receive(),
 * which records it, picks the responder for its channel and method, and leaves deliver() to send
 * the outcome back under the call's id. Calls the other way go through call(). FakeHttp does the
 * same job for the network: it records each request and lets a replaceable function answer.
 */
#include "tests/support/fake_host.h"

#include "toolkit/value/json.h"

namespace test_support {

using namespace toolkit;

namespace {

const QString kPrefix = "com.brenlow.puzzlehall/";

// Takes everything by value, since the coroutine can still be waiting after receive() has
// returned. The type of the failure decides the kind of answer, and of a PlatformError only the
// code is passed on.
Future<void> deliver(std::shared_ptr<Messenger> messenger, quint64 id, Future<Value> result) {
    try {
        messenger->answer(id, {Answer::Kind::Value, toJson(co_await result)});
    } catch (const MissingHandlerError&) {
        messenger->answer(id, {Answer::Kind::NoHandler});
    } catch (const PlatformError& error) {
        messenger->answer(id, {Answer::Kind::Error, toJson(ValueMap{{"code", error.code()}})});
    }
}

}  // namespace

FakeHost::FakeHost()
    : messenger_(make<Messenger>([this](quint64 id, const Message& call) { receive(id, call); })) {}

FakeHost::~FakeHost() {
    // Others may hold the messenger for longer than this host lives, and its callback points at
    // `this`.
    messenger_->disconnect();
}

void FakeHost::respond(const QString& channel, const QString& method, Responder responder) {
    // Replaces an earlier responder for the same pair; calls that it is already answering are not
    // affected.
    responders_[{channel, method}] = std::move(responder);
}

void FakeHost::answer(const QString& channel, const QString& method, const Value& value) {
    respond(channel, method, [value](const Value&) { return resolved(value); });
}

void FakeHost::fail(const QString& channel, const QString& method) {
    respond(channel, method,
            [](const Value&) { return rejected<Value>(PlatformError("refused", {})); });
}

// Installs a refusal and does not erase the entry, because a method without an entry is answered
// with null.
void FakeHost::removeHandler(const QString& channel, const QString& method) {
    respond(channel, method,
            [](const Value&) { return rejected<Value>(MissingHandlerError("no handler")); });
}

Future<Answer> FakeHost::call(const QString& channel, const QString& method,
                              const Value& arguments) {
    // A name that starts with "com." is taken as complete; others, such as "device", get the
    // prefix.
    const QString name = channel.startsWith("com.") ? channel : kPrefix + channel;
    return messenger_->receive({name, method, toJson(arguments)});
}

QStringList FakeHost::methods(const QString& channel) const {
    QStringList names;
    for (const Call& call : calls) {
        if (call.channel == channel) {
            names << call.method;
        }
    }
    return names;
}

ValueList FakeHost::arguments(const QString& channel, const QString& method) const {
    ValueList found;
    for (const Call& call : calls) {
        if (call.channel == channel && call.method == method) {
            found << call.arguments;
        }
    }
    return found;
}

void FakeHost::receive(quint64 id, const Message& message) {
    // Strips the prefix, so that recorded calls and responders go by the same short names.
    const Call call{QString(message.channel).remove(kPrefix), message.method,
                    parseJson(message.json)};
    // Recorded before the responder runs, so a responder already finds its own call in `calls`.
    calls.push_back(call);
    const auto responder = responders_.find({call.channel, call.method});
    unawaited(deliver(
        messenger_, id,
        responder == responders_.end() ? resolved(Value()) : responder->second(call.arguments)));
}

Future<HttpResponse> FakeHttp::send(HttpRequest request) {
    requests.push_back(request);
    // The request is recorded even when no responder is set and the send fails.
    return responder ? responder(request) : rejected<HttpResponse>(TransportError("No network"));
}

}  // namespace test_support
