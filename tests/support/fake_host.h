#pragma once

#include <map>
#include <vector>

#include "toolkit/host/messenger.h"
#include "toolkit/io/http.h"

namespace test_support {

/// The app's side of the channels. It records every call and answers from the event loop, with null
/// unless told otherwise. Channels are named by what follows "com.brenlow.puzzlehall/".
class FakeHost {
public:
    struct Call {
        QString channel;
        QString method;
        toolkit::Value arguments;
    };

    /// Gives the answer, now or later. Failing with `MissingHandlerError` or `PlatformError` gives
    /// that kind of answer.
    using Responder = std::function<toolkit::Future<toolkit::Value>(const toolkit::Value&)>;

    FakeHost();
    ~FakeHost();

    const std::shared_ptr<toolkit::Messenger>& messenger() const { return messenger_; }

    void respond(const QString& channel, const QString& method, Responder responder);
    void answer(const QString& channel, const QString& method, const toolkit::Value& value);
    void fail(const QString& channel, const QString& method);
    void removeHandler(const QString& channel, const QString& method);

    /// Calls the module.
    toolkit::Future<toolkit::Answer> call(const QString& channel, const QString& method,
                                          const toolkit::Value& arguments = {});

    /// The names of the methods called on a channel, in order.
    QStringList methods(const QString& channel) const;
    /// The arguments of each call of a method, in order.
    toolkit::ValueList arguments(const QString& channel, const QString& method) const;

    std::vector<Call> calls;

private:
    void receive(quint64 id, const toolkit::Message& message);

    std::shared_ptr<toolkit::Messenger> messenger_;
    std::map<std::pair<QString, QString>, Responder> responders_;
};

/// An HTTP client that records its requests. Without a responder, the network is down.
class FakeHttp final : public toolkit::HttpClient {
public:
    toolkit::Future<toolkit::HttpResponse> send(toolkit::HttpRequest request) override;
    /// The futures that `responder` gives are the test's own to end.
    void abortAll() override {}

    std::function<toolkit::Future<toolkit::HttpResponse>(const toolkit::HttpRequest&)> responder;
    std::vector<toolkit::HttpRequest> requests;
};

}  // namespace test_support
