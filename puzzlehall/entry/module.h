#pragma once

#include <thread>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "puzzlehall/entry/host_link.h"
#include "toolkit/host/target_platform.h"

/// What the two entry points share: the link to the host, and a QML view in the host's item.
struct puzzlehall_module : public toolkit::SharedObject {
public:
    /// Throws `Error` when the host gives no item or no `on_call`.
    explicit puzzlehall_module(const puzzlehall_host& host);

    const std::shared_ptr<toolkit::Messenger>& messenger() const { return link_->messenger(); }

    /// Starts from the event loop. The module then owns itself until `stop`.
    void launch();
    /// Cuts the link to the host at once, and frees the module when it is over. Inside one of the
    /// host's callbacks that is once the callback has returned to the event loop, or the app quits.
    void stop();
    bool isStopping() const { return isStopping_; }
    /// Whether the caller runs on the thread that started the module, to which all of it belongs.
    bool isOnItsThread() const { return std::this_thread::get_id() == thread_; }

    /// Runs what the host asks for in the zone that the module is in by now.
    void enter(const std::function<void()>& work) const { zone_.run(work); }

    /// A call of the host's. `reply`, unless null, gets the answer from the event loop, and not at
    /// all once the stop has begun.
    void receive(const toolkit::Message& call, puzzlehall_reply reply, void* context);

protected:
    /// Ends with the root view shown.
    virtual toolkit::Future<void> main() = 0;

    /// The root view has gone, and so has the link to the host: a call to it is never answered.
    virtual void shutDown() {}
    /// None of the module's work will run again.
    virtual void releaseServices() {}

    /// From now on, uncaught errors go to `zone`.
    void guardWith(const toolkit::Zone& zone);

    void show(const QUrl& rootView, QVariantMap properties);

    const std::shared_ptr<puzzlehall::HostLink>& link() const { return link_; }
    /// The one clock of the module.
    const std::shared_ptr<toolkit::Clock>& clock() const { return clock_; }
    toolkit::TargetPlatform platform() const { return platform_; }
    QQmlEngine& engine();

private:
    toolkit::Future<void> run();
    void finishStopping();

    const std::thread::id thread_ = std::this_thread::get_id();
    std::shared_ptr<puzzlehall_module> self_;
    std::shared_ptr<toolkit::Clock> clock_;
    std::shared_ptr<puzzlehall::HostLink> link_;
    toolkit::TargetPlatform platform_;
    toolkit::Zone startUpZone_;
    toolkit::Zone zone_ = startUpZone_;
    QPointer<QQuickItem> hostItem_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> rootView_;
    /// The receiver of a stop that waits for the host's callback to end; it goes with the module.
    QObject pendingStop_;
    bool isStopping_ = false;
};
