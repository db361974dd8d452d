/*
 * Answers questions about the app from its own information and, for the tabs, from the host.
 */
#include "puzzlehall/domain/usecase/app/app_facts.h"

#include "puzzlehall/platform.h"

namespace puzzlehall {

Future<QString> GetAppDisplayBuildNumber::execute() const {
    return isIos() ? app_->buildNumber() : app_->version();
}

Future<QString> GetUserAgentAppName::execute() const {
    const QString version = co_await make<GetAppVersion>()->execute();
    // Version 2.14.0 gives the fixed name, a slash and 2.14.0.
    co_return "BrenlowNativeWebView/" + version;
}

Future<bool> GetInTabbedMode::execute() const {
    if (!co_await make<IsEmbedded>()->execute()) {
        co_return false;
    }
    co_return (co_await hostChannel("config").invoke("getInTabbedMode")).asBool();
}

}  // namespace puzzlehall
