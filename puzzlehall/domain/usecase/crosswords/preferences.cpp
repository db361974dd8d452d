/*
 * Works out answers that take more than one plain read: a mode from two settings, an id that is
 * cleared once read, and a review date that depends on the device.
 */
#include "puzzlehall/domain/usecase/crosswords/preferences.h"

#include "puzzlehall/locator.h"
#include "toolkit/services/device.h"

namespace puzzlehall {

Future<GameplayMode> GetLastGameplayMode::execute() {
    const auto crosswords = locate<CrosswordRepository>();
    const bool showTimer = co_await make<GetShowTimer>(crosswords)->execute();
    const bool showMistakes = co_await make<GetShowMistakes>(crosswords)->execute();
    // Equal settings match neither preset. Timer on with mistakes off gives expert, timer off with
    // mistakes on gives casual, and both on or both off gives custom.
    if (showTimer == showMistakes) {
        co_return GameplayMode::custom;
    }
    co_return showTimer ? GameplayMode::expert : GameplayMode::casual;
}

Future<std::optional<QString>> GetLastPlayedCrossword::execute() {
    const std::optional<QString> id = co_await crosswords_->getLastPlayedCrossword();
    co_await crosswords_->clearLastPlayedCrossword();
    co_return id;
}

Future<QDateTime> GetLastAppReviewDate::execute() {
    if (co_await locate<toolkit::DeviceClient>()->isReviewAvailable()) {
        co_return co_await crosswords_->getLastAppReviewDate();
    }
    co_return locate<toolkit::Clock>()->now();
}

}  // namespace puzzlehall
