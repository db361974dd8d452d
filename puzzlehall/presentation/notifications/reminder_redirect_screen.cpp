#include "puzzlehall/presentation/notifications/reminder_redirect_screen.h"

#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/router/routes.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

Future<void> ReminderRedirectScreen::redirect() {
    const std::optional<QString> id =
        co_await make<GetLastPlayedCrossword>(locate<CrosswordRepository>())->execute();
    // A route that the player opened meanwhile stays where it is.
    if (navigator().isTopPage(*this)) {
        unawaited(id ? navigator().pushReplacementNamed(routes::kCrossword, *id)
                     : navigator().pushNamed(routes::kHome));
    }
}

}  // namespace puzzlehall
