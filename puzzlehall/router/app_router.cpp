#include "puzzlehall/router/app_router.h"

#include "puzzlehall/domain/services/analytics_service.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/account/account_management_screen.h"
#include "puzzlehall/presentation/archive/archive_screen.h"
#include "puzzlehall/presentation/feedback/feedback_screen.h"
#include "puzzlehall/presentation/home/start_screen.h"
#include "puzzlehall/presentation/notifications/manage_notifications_screen.h"
#include "puzzlehall/presentation/notifications/reminder_redirect_screen.h"
#include "puzzlehall/presentation/play/crossword_puzzle_screen.h"
#include "puzzlehall/presentation/settings/test_settings_screen.h"
#include "puzzlehall/presentation/settings/test_sub_screens.h"
#include "puzzlehall/presentation/shared/message_screen.h"
#include "puzzlehall/presentation/stats/stats_screen.h"
#include "puzzlehall/presentation/web_games/web_view_game_screen.h"
#include "puzzlehall/router/route_request.h"
#include "puzzlehall/router/routes.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/services/device.h"

namespace puzzlehall {
namespace {

using toolkit::Route;

Route home(DeeplinkAction action) {
    return Route::page(make<StartScreen>(action), routes::kHome);
}

Route puzzle(const RouteRequest& request) {
    const std::optional<QString> id = request.input("id");
    if (!id) {
        return Route::page(
            make<MessageScreen>("Settings for " + request.name + " must be a puzzle ID string"),
            request.name);
    }
    Log::I(*id, "AppRouter");
    return Route::page(make<CrosswordPuzzleScreen>(*id, [] { return AppRouter::currentRoute; }),
                       request.name);
}

template <typename ScreenType>
std::shared_ptr<toolkit::Screen> makeScreen() {
    return make<ScreenType>();
}

/// The screens that take no input.
constexpr std::pair<const char*, std::shared_ptr<toolkit::Screen> (*)()> kPlainRoutes[] = {
    {routes::kReminder, makeScreen<ReminderRedirectScreen>},
    {routes::kManageNotifications, makeScreen<ManageNotificationsScreen>},
    {routes::kFeedback, makeScreen<FeedbackScreen>},
    {routes::kAccountManagement, makeScreen<AccountManagementScreen>},
    {routes::kTestSettings, makeScreen<TestSettingsScreen>},
    {routes::kTestViews, makeScreen<CongratsScreenTestViewScreen>},
};

Route webGame(const QString& path, const QUrl& page, const QString& gameName) {
    return Route::page(make<WebViewGameScreen>(page, gameName), path);
}

QUrl gamesSitePage(const QString& slug) {
    return pageOf(settings().gamesSite, "/games/" + QUrl::toPercentEncoding(slug));
}

}  // namespace

Route AppRouter::generate(const toolkit::RouteSettings& routeSettings) {
    const RouteRequest request = RouteRequest::parse(routeSettings);
    const QString& path = request.path;
    currentRoute = path;

    if (path == routes::kHome || path == "/crossword") {
        return home(request.action());
    }
    if (path == routes::kArchives) {
        return Route::page(make<ArchiveScreen>(request.gameType()), path);
    }
    if (path == routes::kCrossword || path == routes::kQuickCross) {
        return puzzle(request);
    }
    if (path == routes::kTestTags) {
        const QStringList tags = request.arguments.textListOrEmpty();
        return Route::page(make<TestOptionsNotificationSegmentsScreen>(tags), path);
    }
    for (const auto& [plainPath, maker] : kPlainRoutes) {
        if (path == plainPath) {
            return Route::page(maker(), path);
        }
    }
    if (path == routes::kStats || path == "/profile") {
        // Analytics knows this screen by the puzzle's route name.
        return Route::page(make<StatsScreen>(request.gameType()), routes::kCrossword);
    }
    if (path == routes::kSudoku) {
        return webGame(path, pageOf(settings().puzzlesSite, "/sudoku"), "sudoku");
    }
    if (path == routes::kNewsQuiz) {
        return webGame(path, gamesSitePage("plrg-news-quizzes"), "plrg-news-quizzes");
    }
    for (const PartnerGame& game : settings().partnerGames) {
        if (path == game.route) {
            return webGame(path, gamesSitePage(game.slug), game.name);
        }
    }
    return home(DeeplinkAction::None);
}

std::shared_ptr<toolkit::Navigator> AppRouter::makeNavigator() {
    return make<toolkit::Navigator>(
        generate,
        std::vector<std::shared_ptr<toolkit::NavigatorObserver>>{
            locate<AnalyticsService>()->getAnalyticsObserver(), locate<toolkit::RouteObserver>()},
        [] { unawaited(locate<toolkit::DeviceClient>()->closeModule()); });
}

}  // namespace puzzlehall
