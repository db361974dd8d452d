#include "puzzlehall/presentation/notifications/reminder_redirect_screen.h"

#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/router/routes.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

Future<void> ReminderRedirectScreen::redirect() {
    const std::optional<QString> id =
        co_await make<GetLastPlayedCrossword>(locate<CrosswordRepository>())->execute();
    if (route() != nullptr) {
        unawaited(id ? navigator().pushReplacementNamed(routes::kCrossword, *id)
                     : navigator().pushNamed(routes::kHome));
    }
}

}  // namespace puzzlehall
