#pragma once

#include <functional>
#include <map>
#include <memory>

#include "toolkit/async/clock.h"
#include "toolkit/async/future.h"
#include "toolkit/value/value.h"

namespace toolkit {

/// The host answered a call with an error.
class PlatformError : public Error {
public:
    PlatformError(QString code, const QString& message)
        : Error(message.isEmpty() ? code : code + ": " + message), code_(std::move(code)) {}

    const QString& code() const { return code_; }

private:
    QString code_;
};

/// The host has no handler for a call.
class MissingHandlerError : public Error {
    using Error::Error;
};

/// A call as it crosses the boundary, in either direction.
struct Message {
    QString channel;
    QString method;
    QByteArray json;
};

/// An answer as it crosses the boundary. An error's JSON is {"code", "message"}.
struct Answer {
    enum class Kind { Value, Error, NoHandler };

    Kind kind = Kind::Value;
    QByteArray json = "null";
};

struct MethodCall {
    QString method;
    Value arguments;
};

/// Answers the host's calls on one channel. A failure becomes an error answer with the code
/// "error".
using MethodHandler = std::function<Future<Value>(MethodCall)>;

/// Carries the calls between a module and its host, and matches answers to calls.
class Messenger : public SharedObject {
public:
    /// Hands a call to the host, which later passes the same id to `answer`.
    using Transport = std::function<void(quint64 id, const Message& message)>;

    explicit Messenger(Transport transport) : transport_(std::move(transport)) {}

    /// From now on `late` hears once of each call that the host has not answered after `patience`
    /// on `clock`. The call goes on waiting.
    void watchForSilence(std::shared_ptr<Clock> clock, Duration patience,
                         std::function<void(const QString& channel, const QString& method)> late);

    /// Sends the call at once. Fails with `PlatformError`, `MissingHandlerError`, or `FormatError`
    /// when the answer is not JSON.
    Future<Value> invoke(QString channel, QString method, Value arguments);

    /// Replaces the channel's handler; an empty one removes it.
    void setHandler(const QString& channel, MethodHandler handler);

    /// The host's answer to a call. An unknown or repeated id is ignored.
    void answer(quint64 id, const Answer& answer);

    /// A call from the host. Its handler runs from the event loop, in the order of the calls.
    Future<Answer> receive(Message message);

    /// Drops every handler and open call.
    void abandonAll();

    /// Cuts the link to the host for good: open and later calls are never answered. The handlers
    /// stay until `abandonAll`.
    void disconnect();

private:
    struct OpenCall {
        Promise<Answer> reply;
        Subscription silence;
    };

    struct Watch {
        std::shared_ptr<Clock> clock;
        Duration patience;
        std::function<void(const QString& channel, const QString& method)> late;
    };

    Future<Answer> send(const Message& message);

    Transport transport_;
    std::optional<Watch> watch_;
    quint64 lastId_ = 0;
    std::map<quint64, OpenCall> openCalls_;
    std::map<QString, MethodHandler> handlers_;
};

/// One named channel of a messenger.
class MethodChannel {
public:
    MethodChannel(std::shared_ptr<Messenger> messenger, QString name)
        : messenger_(std::move(messenger)), name_(std::move(name)) {}

    Future<Value> invoke(const QString& method, const Value& arguments = {}) const {
        return messenger_->invoke(name_, method, arguments);
    }

    /// As `invoke`, for a call whose answer carries nothing.
    Future<void> send(const QString& method, const Value& arguments = {}) const;

    void setHandler(MethodHandler handler) const {
        messenger_->setHandler(name_, std::move(handler));
    }

private:
    std::shared_ptr<Messenger> messenger_;
    QString name_;
};

}  // namespace toolkit
