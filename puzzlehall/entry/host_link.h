#pragma once

#include <set>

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
    void reportStart(const std::optional<QString>& error) const;

    /// From now on the host hears of nothing but the release of its views: no call, no answer and
    /// no new view. The calls that it has not answered yet are dropped.
    void disconnect();
    bool isConnected() const { return connected_; }
    /// Releases the views that are left.
    void releaseViews();

    QObject* create(qint64 viewId, const QString& viewType, const Value& creationMap) override;
    void release(qint64 viewId) override;

private:
    void* context_;
    decltype(puzzlehall_host::create_view) createView_;
    decltype(puzzlehall_host::release_view) releaseView_;
    decltype(puzzlehall_host::on_started) onStarted_;
    std::shared_ptr<toolkit::Messenger> messenger_;
    std::set<qint64> views_;
    bool connected_ = true;
};

}  // namespace puzzlehall
