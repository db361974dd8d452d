/*
 * Carries method calls both ways between the program and its host. `invoke` sends a message under
 * a fresh id and waits until `answer` brings the reply for that id, then returns its value or
 * throws. `receive` looks up the channel's handler and turns its result or exception into an
 * answer. The open calls hold the promises, so clearing them destroys the waiting coroutines
 * instead of failing them.
 */
#include "toolkit/host/messenger.h"

#include "toolkit/value/json.h"

namespace toolkit {
namespace {

Value decode(const QByteArray& json) {
    return json.isEmpty() ? Value() : parseJson(json);
}

/// An error stays an error of the host's, however badly it is described.
PlatformError errorFrom(const QByteArray& json) {
    try {
        const Value details = parseJson(json);
        return {details["code"].textOr("error"), details["message"].textOr({})};
    } catch (const Error&) {
        return {"error", "the host's error could not be read"};
    }
}

Future<void> dropValue(Future<Value> future) {
    // A failure still reaches whoever awaits the result; only the value is lost.
    co_await future;
}

}  // namespace

Future<Value> Messenger::invoke(QString channel, QString method, Value arguments) {
    const Answer reply = co_await send({channel, method, toJson(arguments)});
    if (reply.kind == Answer::Kind::NoHandler) {
        throw MissingHandlerError(
            QString("The host has no handler for %1 on %2").arg(method, channel));
    }
    if (reply.kind == Answer::Kind::Error) {
        throw errorFrom(reply.json);
    }
    co_return decode(reply.json);
}

void Messenger::watchForSilence(
    std::shared_ptr<Clock> clock, Duration patience,
    std::function<void(const QString& channel, const QString& method)> late) {
    watch_ = Watch{std::move(clock), patience, std::move(late)};
}

Future<Answer> Messenger::send(const Message& message) {
    const Promise<Answer> reply;
    // Without a transport the promise is gone on return, so the future is abandoned and a
    // coroutine that awaits it never resumes.
    if (transport_) {
        const quint64 id = ++lastId_;
        OpenCall& call = openCalls_.emplace(id, OpenCall{reply, {}}).first->second;
        if (watch_) {
            // The watch ends with the open call, which the messenger holds.
            call.silence = watch_->clock->after(
                watch_->patience, [this, channel = message.channel, method = message.method] {
                    watch_->late(channel, method);
                });
        }
        // Sent only after the call is recorded, so that an answer given during this very call
        // finds it.
        transport_(id, message);
    }
    return reply.future();
}

void Messenger::setHandler(const QString& channel, MethodHandler handler) {
    if (handler) {
        handlers_[channel] = std::move(handler);
    } else {
        handlers_.erase(channel);
    }
}

void Messenger::answer(quint64 id, const Answer& answer) {
    // Taking the call out lets one answer through for each id: a repeated or unknown id is
    // ignored. The silence watch ends with the call.
    if (const auto call = openCalls_.extract(id)) {
        call.mapped().reply.resolve(answer);
    }
}

Future<Answer> Messenger::receive(Message message) {
    // The lookup waits for a later turn, so the handler never runs inside the caller, and one set
    // in the meantime is found.
    co_await nextTurn();
    const auto found = handlers_.find(message.channel);
    if (found == handlers_.end()) {
        co_return {Answer::Kind::NoHandler};
    }
    try {
        const MethodHandler handler = found->second;  // It may replace itself.
        const Value result = co_await handler({message.method, decode(message.json)});
        co_return {Answer::Kind::Value, toJson(result)};
    } catch (const std::exception& error) {
        co_return {Answer::Kind::Error,
                   toJson(ValueMap{{"code", "error"}, {"message", error.what()}})};
    }
}

void Messenger::disconnect() {
    // Later sends then find no transport and are abandoned as well, while the handlers stay
    // registered.
    transport_ = nullptr;
    openCalls_.clear();
}

void Messenger::abandonAll() {
    openCalls_.clear();
    // Taken out first: a handler may hold the last share of an object that removes its handler.
    const auto handlers = std::exchange(handlers_, {});
}

Future<void> MethodChannel::send(const QString& method, const Value& arguments) const {
    return dropValue(invoke(method, arguments));
}

}  // namespace toolkit
