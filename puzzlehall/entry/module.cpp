#include "puzzlehall/entry/module.h"

#include <QQmlComponent>

using namespace toolkit;

namespace {

TargetPlatform platformNamed(const QByteArray& name) {
    if (name == "android") {
        return TargetPlatform::Android;
    }
    return name == "ios" ? TargetPlatform::Ios : TargetPlatform::Other;
}

}  // namespace

puzzlehall_module::puzzlehall_module(const puzzlehall_host& host)
    : link_(make<puzzlehall::HostLink>(host)),
      platform_(platformNamed(host.platform)),
      hostItem_(static_cast<QQuickItem*>(host.item)) {
    if (host.item == nullptr || host.on_call == nullptr) {
        throw Error("The host must give an item and on_call");
    }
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

void puzzlehall_module::stop() {
    const auto self = std::move(self_);
    rootView_.reset();
    engine_.reset();
    enter([this] { shutDown(); });
    // Whatever needs no answer from outside still gets done, such as a save that has its state.
    startUpZone_.close();
    runPostedWork();

    zone_.close();
    link_->disconnect();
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
