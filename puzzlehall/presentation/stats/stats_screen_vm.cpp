#include "puzzlehall/presentation/stats/stats_screen_vm.h"

#include <cmath>

#include <QLocale>

#include "puzzlehall/domain/services/reporting_service.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/utils/app_localizations.h"

namespace puzzlehall {
namespace {

constexpr auto kNoValue = "--";

QString timeText(qint64 seconds) {
    if (seconds == 0) {
        return kNoValue;
    }
    return QString("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

Future<void> StatsScreenVM::getGameStats(QString type) {
    // What is kept after a failed read must be of the type that the toggle shows.
    if (std::exchange(gameType, type) != type) {
        playerStats.reset();
    }
    setState(ViewState::Busy);
    player = (co_await make<GetUser>()->execute()).user;
    // Without it the menu's "Sign Out" would take the player for anonymous, and do nothing.
    regStatus = player.registrationStatus;
    playerName = player.firstName.value_or("") + ' ' + player.lastName.value_or("");
    try {
        const std::optional<GameStats> stats =
            co_await GetGameStats(player, type, locate<CrosswordRepository>()).execute();
        if (gameType == type) {
            playerStats = stats;
        }
    } catch (const std::exception& error) {
        locate<ReportingService>()->log(error.what());
    }
    setState(ViewState::Idle);
}

Future<void> StatsScreenVM::onGameTypeChosen(int index) {
    return getGameStats(index == 0 ? kCrosswordType : kQuickCrossType);
}

QString StatsScreenVM::playingSince() const {
    const std::optional<IsoDateTime> since = shown().createDate;
    return since ? "Playing since " + QLocale::c().toString(since->date(), "MMMM d, yyyy") : "";
}

QString StatsScreenVM::puzzlesSolved() const {
    const qint64 solved = shown().totalSolved;
    return solved == 0 ? kNoValue : QString::number(solved);
}

QString StatsScreenVM::solveRate() const {
    const double rate = shown().solveRate;
    return rate == 0 ? QString(kNoValue) : QString::number(std::trunc(rate), 'f', 0) + '%';
}

QString StatsScreenVM::fastestTime() const {
    return timeText(shown().fastestTime);
}

QString StatsScreenVM::averageTime() const {
    return timeText(shown().averageTime);
}

QString StatsScreenVM::currentStreak() const {
    return AppLocalizations::nItems(shown().currentStreak, "Day");
}

QString StatsScreenVM::longestStreak() const {
    return AppLocalizations::nItems(shown().longestStreak, "Day");
}

}  // namespace puzzlehall
