#pragma once

#include <functional>
#include <list>
#include <map>

#include <puzzlehall.h>

#include <QJsonValue>
#include <QObject>

#include "examples/games-host/app/options.h"

class QQuickItem;

namespace games_host {

/// A call on a channel. Here and in `ModuleLink`, a channel whose name begins with
/// "com.brenlow.puzzlehall/" goes by the rest of it, such as "account" or "sdk/push".
struct Message {
    QString channel;
    QString method;
    QJsonValue arguments;
    /// The arguments as they were sent, with their keys in order.
    QByteArray json;
};

struct Answer {
    QJsonValue value;
    puzzlehall_answer_kind kind = PUZZLEHALL_VALUE;

    static Answer error(const QString& code, const QString& message);
    static Answer noHandler() { return {{}, PUZZLEHALL_NO_HANDLER}; }
};

using Respond = std::function<void(const Answer&)>;

/// Makes and frees the native views that the module asks for.
class ViewProvider {
public:
    virtual ~ViewProvider() = default;
    virtual QQuickItem* create(qint64 id, const QString& type, const QJsonObject& creation) = 0;
    virtual void release(qint64 id) = 0;
};

/// The host's end of puzzlehall.h: one running module, and the handlers that answer it.
class ModuleLink : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<QJsonValue(const QJsonValue& arguments)>;
    using LateHandler = std::function<void(const QJsonValue& arguments, Respond respond)>;

    ~ModuleLink() override { stop(); }

    /// False when the module refuses its settings. `item` and `views` must stay until `stop`.
    bool start(const Options& options, QQuickItem& item, ViewProvider& views);
    void stop();

    /// Each of these replaces the method's earlier handler.
    void on(const QString& channel, const QString& method, Handler handler);
    void onLater(const QString& channel, const QString& method, LateHandler handler);
    void answer(const QString& channel, const QString& method, Answer fixed);
    /// Answers each of the methods with null.
    void accept(const QString& channel, const QStringList& methods);
    /// Removes all of a channel's handlers.
    void forget(const QString& channel);

    void call(const QString& channel, const QString& method, const QJsonValue& arguments = {},
              Respond onAnswer = {});
    /// The running module, null when none runs; for a test that calls puzzlehall.h itself.
    puzzlehall_module* module() const { return module_; }

signals:
    /// Comes before the call's handler runs.
    void received(const games_host::Message& message);
    /// `error` is empty when the module now shows.
    void started(const QString& error);
    /// The module has let go of a view; comes before the view is told.
    void released(qint64 viewId);

private:
    struct PendingCall {
        ModuleLink* link;
        Respond onAnswer;
    };

    void dispatch(uint64_t callId, const Message& message);

    puzzlehall_module* module_ = nullptr;
    ViewProvider* views_ = nullptr;
    std::map<std::pair<QString, QString>, LateHandler> handlers_;
    std::list<PendingCall> pendingCalls_;
};

}  // namespace games_host
