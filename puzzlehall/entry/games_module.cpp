/*
 * Starts the games module and takes it down again. The constructor checks the host's data and
 * registers the platform services; main() then awaits the app's initialization, installs the error
 * reporter, opens the navigator and shows the root QML component. From then on the host's system
 * channel drives the navigator with back and life-cycle messages. On the way out, clearing the
 * navigator's pages is a step apart from releasing the services.
 */
#include "puzzlehall/entry/games_module.h"

#include <QQmlExtensionPlugin>

#include "puzzlehall/domain/services/reporting_service.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/main/initialize_app.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/router/app_router.h"
#include "toolkit/io/http.h"
#include "toolkit/value/json.h"

// A statically linked QML plugin has to be imported by name, or the linker may drop it and its
// types cannot be found at run time.
Q_IMPORT_QML_PLUGIN(PuzzleHall_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(PuzzleHall_UiPlugin)

namespace puzzlehall {
namespace {

using toolkit::AppLifecycleState;

AppLifecycleState lifecycleStateNamed(const QString& name) {
    static const QHash<QString, AppLifecycleState> kStates{
        {"resumed", AppLifecycleState::Resumed},
        {"inactive", AppLifecycleState::Inactive},
        {"paused", AppLifecycleState::Paused},
        {"detached", AppLifecycleState::Detached}};
    // Looking up a missing key in a const QHash yields a default value, so without this test an
    // unknown name would pass as a real state.
    if (!kStates.contains(name)) {
        throw FormatError("Unknown life-cycle state: " + name);
    }
    return kStates[name];
}

}  // namespace

GamesModule::GamesModule(const puzzlehall_host& host, QString initialRoute)
    : puzzlehall_module(host), initialRoute_(std::move(initialRoute)) {
    // Tested before anything is registered, so a refused second module leaves the running one's
    // services alone.
    if (locator().isRegistered<Environment>()) {
        throw Error("The games module is running already");
    }
    // qstrlen() gives 0 for a null pointer as well as for an empty string.
    if (qstrlen(host.documents_dir) == 0) {
        throw Error("The host must give a documents directory");
    }
    const Value json = host.settings != nullptr ? toolkit::parseJson(host.settings) : Value();
    registerPlatform(
        {platform(), Settings::fromJson(json.mapOrEmpty()), host.documents_dir, host.assets_dir},
        messenger(), clock(), make<toolkit::NetworkHttpClient>(clock()));
    locator().registerSingleton<toolkit::NativeViewFactory>(link());
}

Future<void> GamesModule::main() {
    co_await initializeApp();

    guardWith(
        toolkit::Zone([reporting = locate<ReportingService>()](const std::exception_ptr& error) {
            unawaited(reporting->fatalError(toolkit::messageOf(error), toolkit::originOf(error)));
        }));
    // The navigator must exist before show(), which hands its raw pointer to QML.
    enter([this] { openNavigator(); });
    show(QUrl("qrc:/qt/qml/PuzzleHall/Ui/MyApp.qml"),
         {{"navigator", QVariant::fromValue(navigator_.get())}});
}

void GamesModule::openNavigator() {
    navigator_ = AppRouter::makeNavigator();
    hostChannel("system").setHandler(
        [this](const toolkit::MethodCall& call) { return resolved(receiveFromSystem(call)); });
    unawaited(navigator_->push(AppRouter::generate({initialRoute_}).withoutTransition()));
}

Value GamesModule::receiveFromSystem(const toolkit::MethodCall& call) {
    if (call.method == "back") {
        unawaited(navigator_->maybePop());
    } else if (call.method == "lifecycle") {
        navigator_->setAppLifecycleState(lifecycleStateNamed(call.arguments.asText()));
    }
    return nullptr;
}

void GamesModule::shutDown() {
    // There is no navigator yet when the module ends before main() has opened one.
    if (navigator_) {
        navigator_->clear();
    }
}

void GamesModule::releaseServices() {
    navigator_.reset();
    // The current route is static and would otherwise outlive this module.
    AppRouter::currentRoute.clear();
    releasePlatform();
}

}  // namespace puzzlehall
