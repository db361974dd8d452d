#include "puzzlehall/presentation/web_games/web_view_game_vm.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/services/device.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "WebViewGameVM";

}  // namespace

Future<void> WebViewGameVM::getData() {
    Log::I("get " + gameName + "data", kTag);
    setState(ViewState::Busy);
    regStatus = (co_await make<GetUserRegistration>()->execute()).status;
    userAgentAppName = co_await make<GetUserAgentAppName>()->execute();
    co_await setAuthCookies();
    setState(ViewState::Idle);
}

Future<void> WebViewGameVM::setAuthCookies() {
    const std::optional<QString> sessionKey =
        (co_await make<GetUser>()->execute()).user.longLivedSessionKey;
    const QUrl site = settings().puzzlesSite;
    const toolkit::Cookie cookie{.name = "kwy_lsid",
                                 .value = sessionKey.value_or(QString()),
                                 .domain = site.host(),
                                 .secure = site.scheme() == "https"};
    // A cookie left by an earlier player would sign this one in as them.
    const auto device = locate<toolkit::DeviceClient>();
    co_await (sessionKey ? device->setCookie(cookie) : device->removeCookie(cookie));
}

Future<void> WebViewGameVM::onPoppedTo() {
    Log::I("onPoppedTo", kTag);
    regStatus = (co_await make<GetUserRegistration>()->execute()).status;
    co_await getData();
}

Future<void> WebViewGameVM::reportScreenView() const {
    return make<LogAnalyticsScreenView>(ValueMap{{"screen_name", gameName + "_crosswords"}})
        ->execute();
}

Future<void> WebViewGameVM::onCreateAccount() {
    co_await reportCreateAccountStarted();
    co_await createAccountAt(gameName);
}

Future<void> WebViewGameVM::onAuthenticationChanged(RegistrationStatus status) {
    Log::I("onAuthenticationChanged", kTag);
    setState(ViewState::Busy);
    updateReminders(status);
    regStatus = status;
    co_await getData();
    tellNavBar(status);
    setState(ViewState::Idle);
}

}  // namespace puzzlehall
