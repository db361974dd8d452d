#pragma once

#include <map>

#include <QPointer>
#include <QQuickItem>

#include "puzzlehall/include/puzzlehall.h"
#include "puzzlehall/prelude.h"
#include "toolkit/host/native_view.h"

namespace puzzlehall {

/// The host's callbacks behind the toolkit's interfaces. It keeps none of the host's texts.
class HostLink final : public toolkit::NativeViewFactory {
public:
    explicit HostLink(const puzzlehall_host& host);

    const std::shared_ptr<toolkit::Messenger>& messenger() const { return messenger_; }

    /// Says how start-up ended: with no error, or with this one.
    void reportStart(const std::optional<QString>& error);
    /// Hands the host the answer to one of its calls, unless the link is cut.
    void reply(puzzlehall_reply reply, void* context, const toolkit::Answer& answer);

    /// Whether the host is inside one of its callbacks, beneath which the module's own work waits.
    bool isCallingOut() const { return callsOut_ > 0; }

    /// From now on the host hears of nothing but the release of its views: no call, no answer and
    /// no new view. The calls that it has not answered yet are dropped.
    void disconnect();
    /// Takes the views that are left out of the module's items, and releases them.
    void releaseViews();

    QObject* create(qint64 viewId, const QString& viewType, const Value& creationMap) override;
    void release(qint64 viewId) override;

private:
    /// Runs a callback of the host's.
    template <typename Callback>
    auto callOut(const Callback& callback);

    void* context_;
    decltype(puzzlehall_host::create_view) createView_;
    decltype(puzzlehall_host::release_view) releaseView_;
    decltype(puzzlehall_host::on_started) onStarted_;
    std::shared_ptr<toolkit::Messenger> messenger_;
    std::map<qint64, QPointer<QQuickItem>> views_;
    int callsOut_ = 0;
    bool connected_ = true;
};

}  // namespace puzzlehall
