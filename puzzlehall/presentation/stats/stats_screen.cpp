#include "puzzlehall/presentation/stats/stats_screen.h"

#include "puzzlehall/locator.h"

namespace puzzlehall {

StatsScreen::StatsScreen(QString gameType)
    : BaseView("StatsPage", locate<StatsScreenVM>()), gameType_(std::move(gameType)) {}

void StatsScreen::onScreenReady() {
    unawaited(viewModel()->getGameStats(gameType_));
}

}  // namespace puzzlehall
