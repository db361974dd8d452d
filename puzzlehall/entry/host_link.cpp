/*
 * Carries calls between the module and the host's C callbacks, and keeps track of the native views
 * the host has created. Every call to the host goes through callOut, which counts the calls in
 * progress. Disconnecting stops new views, replies and start reports but keeps the release
 * callback, so views can still be given back afterwards.
 */
#include "puzzlehall/entry/host_link.h"

#include <QQuickItem>
#include <QScopeGuard>

#include "toolkit/value/json.h"

namespace puzzlehall {

template <typename Callback>
auto HostLink::callOut(const Callback& callback) {
    ++callsOut_;
    // The guard lowers the count even if the callback throws.
    const auto done = qScopeGuard([this] { --callsOut_; });
    return callback();
}

HostLink::HostLink(const puzzlehall_host& host)
    : context_(host.context),
      createView_(host.create_view),
      releaseView_(host.release_view),
      onStarted_(host.on_started),
      messenger_(make<toolkit::Messenger>(
          [this, onCall = host.on_call](quint64 id, const toolkit::Message& call) {
              callOut([&] {
                  // The converted strings last only for this call, so the host must copy what it
                  // wants to keep.
                  onCall(context_, id, qUtf8Printable(call.channel), qUtf8Printable(call.method),
                         call.json.constData());
              });
          })) {}

void HostLink::reportStart(const std::optional<QString>& error) {
    if (onStarted_ != nullptr) {
        callOut([&] { onStarted_(context_, error ? qUtf8Printable(*error) : nullptr); });
    }
}

void HostLink::reply(puzzlehall_reply reply, void* context, const toolkit::Answer& answer) {
    if (reply != nullptr && connected_) {
        callOut([&] {
            reply(context, static_cast<puzzlehall_answer_kind>(answer.kind),
                  answer.json.constData());
        });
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
        const auto& [viewId, item] = *views_.begin();
        if (item) {
            // Detached from its parent first, so the scene no longer holds the item when the host
            // is told to release it.
            item->setParentItem(nullptr);
        }
        release(viewId);
    }
}

QObject* HostLink::create(qint64 viewId, const QString& viewType, const Value& creationMap) {
    if (createView_ == nullptr) {
        return nullptr;
    }
    auto* item = static_cast<QQuickItem*>(callOut([&] {
        return createView_(context_, viewId, qUtf8Printable(viewType),
                           toolkit::toJson(creationMap).constData());
    }));
    // A null item is not recorded, so a later release of that id does not reach the host.
    if (item != nullptr) {
        views_.emplace(viewId, item);
    }
    return item;
}

void HostLink::release(qint64 viewId) {
    // The entry is erased before the host is called, so a repeated or nested release of the same
    // id does nothing.
    if (views_.erase(viewId) > 0 && releaseView_ != nullptr) {
        callOut([&] { releaseView_(context_, viewId); });
    }
}

}  // namespace puzzlehall
