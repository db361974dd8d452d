#include "puzzlehall/entry/module.h"

#include <QCoreApplication>
#include <QQmlComponent>

using namespace toolkit;

namespace {

/// How long the host may take to answer a call before the module says so.
constexpr std::chrono::seconds kPatience{10};

TargetPlatform platformNamed(const QByteArray& name) {
    if (name == "android") {
        return TargetPlatform::Android;
    }
    return name == "ios" ? TargetPlatform::Ios : TargetPlatform::Other;
}

Future<void> replyWhenAnswered(std::shared_ptr<puzzlehall::HostLink> link, Future<Answer> pending,
                               puzzlehall_reply reply, void* context) {
    link->reply(reply, context, co_await pending);
}

}  // namespace

puzzlehall_module::puzzlehall_module(const puzzlehall_host& host)
    : clock_(make<SystemClock>()),
      link_(make<puzzlehall::HostLink>(host)),
      platform_(platformNamed(host.platform)),
      hostItem_(static_cast<QQuickItem*>(host.item)) {
    if (host.item == nullptr || host.on_call == nullptr) {
        throw Error("The host must give an item and on_call");
    }
    if (platform_ == TargetPlatform::Other) {
        qWarning(
            "puzzlehall does not know the platform \"%s\", and goes on as on android without "
            "a crossword view",
            host.platform != nullptr ? host.platform : "");
    }
    // The module waits for the host without a time limit, but not without a word.
    messenger()->watchForSilence(
        clock_, kPatience, [](const QString& channel, const QString& method) {
            qWarning("puzzlehall has waited %lld s for an answer to %s on %s, and goes on waiting",
                     static_cast<long long>(kPatience.count()), qUtf8Printable(method),
                     qUtf8Printable(channel));
        });
}

void puzzlehall_module::launch() {
    self_ = share(this);
    startUpZone_.post([this] { unawaited(run()); });
}

Future<void> puzzlehall_module::run() {
    try {
        co_await main();
    } catch (const std::exception& error) {
        link_->reportStart(error.what());
        throw;
    }
    link_->reportStart(std::nullopt);
}

void puzzlehall_module::receive(const Message& call, puzzlehall_reply reply, void* context) {
    enter([&] { unawaited(replyWhenAnswered(link_, messenger()->receive(call), reply, context)); });
}

void puzzlehall_module::stop() {
    if (std::exchange(isStopping_, true)) {
        return;
    }
    // The host may free whatever a callback would reach as soon as its views have gone.
    link_->disconnect();
    if (!link_->isCallingOut()) {
        finishStopping();
        return;
    }
    // Beneath the host's callback the module is still at work, such as the QML handler of the tap
    // that made the call. So it leaves the host's item and views now, and ends once that is over.
    if (auto* rootItem = qobject_cast<QQuickItem*>(rootView_.get())) {
        rootItem->setParentItem(nullptr);
    }
    link_->releaseViews();
    const auto finish = [module = std::weak_ptr(share(this))] {
        if (const auto self = module.lock()) {
            self->finishStopping();
        }
    };
    QMetaObject::invokeMethod(&pendingStop_, finish, Qt::QueuedConnection);
    // An app that quits in the same callback turns the event loop no more.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &pendingStop_,
                     finish);
}

void puzzlehall_module::finishStopping() {
    const auto self = std::move(self_);
    if (!self) {
        return;
    }
    rootView_.reset();
    engine_.reset();
    enter([this] { shutDown(); });
    // Whatever needs no answer from outside still gets done, such as a save that has its state.
    startUpZone_.close();
    runPostedWork();

    zone_.close();
    link_->releaseViews();
    messenger()->abandonAll();
    releaseServices();
    runPostedWork();
}

void puzzlehall_module::guardWith(const Zone& zone) {
    zone_ = zone;
    zone_.makeAmbient();
}

QQmlEngine& puzzlehall_module::engine() {
    if (!engine_) {
        engine_ = std::make_unique<QQmlEngine>();
        engine_->addImportPath(":/qt/qml");
    }
    return *engine_;
}

void puzzlehall_module::show(const QUrl& rootView, QVariantMap properties) {
    QQmlComponent component(&engine(), rootView);
    if (!component.isReady()) {
        throw Error(component.errorString());
    }
    properties.insert("parent", QVariant::fromValue(hostItem_.get()));
    rootView_.reset(component.createWithInitialProperties(properties));
    if (!rootView_) {
        throw Error(component.errorString());
    }
}
