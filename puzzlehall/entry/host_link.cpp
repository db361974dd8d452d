#include "puzzlehall/entry/host_link.h"

#include <QQuickItem>

#include "toolkit/value/json.h"

namespace puzzlehall {

HostLink::HostLink(const puzzlehall_host& host)
    : context_(host.context),
      createView_(host.create_view),
      releaseView_(host.release_view),
      onStarted_(host.on_started),
      messenger_(make<toolkit::Messenger>([context = host.context, onCall = host.on_call](
                                              quint64 id, const toolkit::Message& call) {
          onCall(context, id, qUtf8Printable(call.channel), qUtf8Printable(call.method),
                 call.json.constData());
      })) {}

void HostLink::reportStart(const std::optional<QString>& error) const {
    if (onStarted_ != nullptr) {
        onStarted_(context_, error ? qUtf8Printable(*error) : nullptr);
    }
}

void HostLink::disconnect() {
    connected_ = false;
    createView_ = nullptr;
    onStarted_ = nullptr;
    messenger_->disconnect();
}

void HostLink::releaseViews() {
    while (!views_.empty()) {
        release(*views_.begin());
    }
}

QObject* HostLink::create(qint64 viewId, const QString& viewType, const Value& creationMap) {
    if (createView_ == nullptr) {
        return nullptr;
    }
    auto* item = static_cast<QQuickItem*>(createView_(context_, viewId, qUtf8Printable(viewType),
                                                      toolkit::toJson(creationMap).constData()));
    if (item != nullptr) {
        views_.insert(viewId);
    }
    return item;
}

void HostLink::release(qint64 viewId) {
    if (views_.erase(viewId) > 0 && releaseView_ != nullptr) {
        releaseView_(context_, viewId);
    }
}

}  // namespace puzzlehall
