#include "puzzlehall/domain/services/authentication_service.h"

#include "puzzlehall/platform.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr auto kLogTag = "KwyAuthenticationService";

Future<Value> answerHost(KwyAuthenticationService::ChangeHandler onChange,
                         toolkit::MethodCall call) {
    if (call.method == "authenticationDidChange") {
        co_await onChange();
    }
    co_return nullptr;
}

}  // namespace

KwyAuthenticationService::KwyAuthenticationService(ChangeHandler onChange)
    : channel_(hostChannel("account")) {
    channel_.setHandler(std::bind_front(answerHost, std::move(onChange)));
}

Future<User> KwyAuthenticationService::loadUser() {
    try {
        co_return co_await askForUser("getUser");
    } catch (const toolkit::MissingHandlerError& error) {
        Log::E(error.message(), kLogTag, "loadUser");
    } catch (const toolkit::PlatformError& error) {
        Log::E("Failed to get a user from the platform: " + error.message(), kLogTag, "loadUser");
    }
    co_return User::forStatus();
}

Future<User> KwyAuthenticationService::askForUser(QString method) {
    co_return User::fromJson(co_await channel_.invoke(method));
}

}  // namespace puzzlehall
