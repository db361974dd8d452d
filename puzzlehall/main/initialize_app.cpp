/*
 * Brings the games module from bare platform services to a filled locator, one awaited step after
 * another. The opened database goes to the repositories, and factories for services and view
 * models follow. The launch count then looks up the crossword repository and the analytics service
 * among them, so it has to come after the registrations. The privacy service's start and the
 * app-open event are left running, and start-up does not wait for them.
 */
#include "puzzlehall/main/initialize_app.h"

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/data/local/box/box_store.h"
#include "puzzlehall/data/local/box_database.h"
#include "puzzlehall/data/network/capi_games_api.h"
#include "puzzlehall/data/network/cdn_config_api.h"
#include "puzzlehall/data/repository/cdn_config_repository.h"
#include "puzzlehall/data/repository/crossword_repository_impl.h"
#include "puzzlehall/data/repository/user_repository_impl.h"
#include "puzzlehall/domain/services/adjust_service.h"
#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/domain/services/firebase_analytics_service.h"
#include "puzzlehall/domain/services/firebase_remote_configuration_service.h"
#include "puzzlehall/domain/services/in_app_store.h"
#include "puzzlehall/domain/services/notification_service.h"
#include "puzzlehall/domain/services/privacy_service.h"
#include "puzzlehall/domain/services/reporting_service.h"
#include "puzzlehall/domain/services/secrets_service.h"
#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/archive/archives_vm.h"
#include "puzzlehall/presentation/framework/generic_vm.h"
#include "puzzlehall/presentation/home/start_screen_vm.h"
#include "puzzlehall/presentation/notifications/manage_notifications_vm.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "puzzlehall/presentation/stats/stats_screen_vm.h"
#include "puzzlehall/presentation/web_games/web_view_game_vm.h"
#include "toolkit/navigation/route_observer.h"

namespace puzzlehall {
namespace {

constexpr std::chrono::seconds kRemoteValuesFetchTimeout{60};
constexpr std::chrono::hours kRemoteValuesFetchInterval{12};

// The store ends up under two separate shared pointers. The database gets the plain one, while the
// locator's has a deleter that calls `close()` instead of deleting. The deleter's captured `store`
// keeps the object valid until then. Whoever holds on to a pointer from `locate<BoxStore>()` puts
// off the closing.
Future<std::shared_ptr<BoxDatabase>> openBoxes() {
    const auto store = make<BoxStore>(locate<Environment>()->documentsDirectory);
    // Unfinished work may keep the store alive after the module has stopped. Its locks must go with
    // the locator all the same, or the next start could not take them.
    locator().registerSingleton<BoxStore>({store.get(), [store](BoxStore*) { store->close(); }});
    return BoxDatabase::initialize(store);
}

void registerDataSources(const std::shared_ptr<BoxDatabase>& database) {
    // The closures capture the database by value, so it outlives `initializeApp` and is still
    // there when a repository is built.
    locator().registerLazySingleton<UserRepository>(
        [database] { return make<UserRepositoryImpl>(database); });
    locator().registerLazySingleton<CrosswordRepository>(
        [database] { return make<CrosswordRepositoryImpl>(make<CapiGamesApi>(), database); });
    locator().registerLazySingleton<CdnConfigRepository>([] {
        return make<CdnConfigRepository>(
            make<CdnConfigApi>(),
            CdnConfigRepository::PackagedPaths{
                .embedded = "assets/crosswords/configurations/embedded/app_configuration.json",
                .standalone =
                    "assets/crosswords/configurations/standalone/app_configuration.json"});
    });
    locator().registerLazySingleton<AppInfo>([] { return make<PlatformAppInfo>(); });
}

void registerServiceFactories() {
    // The inner callback looks the user up anew at each call, so an account change after
    // registration is not missed.
    locator().registerFactory<AnalyticsService>(
        [] { return make<FirebaseAnalyticsService>([] { return make<GetUser>()->execute(); }); });
    locator().registerFactory<NotificationService>(
        [] { return make<AirshipNotificationService>(); });
    locator().registerFactory<ReportingService>(
        [] { return make<FirebaseReportingService>("reporting"); });
    locator().registerFactory<AuthenticationService>(makeAuthenticationService);
    locator().registerFactory<DateService>([] { return make<DateServiceImpl>(); });
}

// The fold over the comma registers the types one by one, left to right: `<ArchivesVM, GenericVM>`
// becomes two `registerFactory` calls. Each type must be constructible without arguments.
template <typename... ViewModels>
void registerViewModels() {
    (locator().registerFactory<ViewModels>([] { return make<ViewModels>(); }), ...);
}

Future<void> startServices() {
    locator().registerSingleton<SecretsService>(co_await LocalSecretsService::getInstance());
    locator().registerSingleton<AdjustService>(co_await AdjustService::getInstance());
    locator().registerSingleton<RemoteConfigService>(
        co_await CdnRemoteConfigService::getInstance());
    // Nothing here turns this off again, so it also covers `PrivacyService` below and the
    // registration in `startSplitTests`.
    locator().allowReassignment();
    locator().registerSingleton<InAppStore>(make<InAppStore>());

    const auto privacy = make<PrivacyServiceImpl>();
    // Not awaited, so the service may be registered while its start is still under way, and a
    // failure of that start does not come out of `initializeApp`.
    unawaited(privacy->start());
    locator().registerSingleton<PrivacyService>(privacy);
}

Future<void> countLaunch() {
    const auto crosswords = locate<CrosswordRepository>();
    // Read before the increment, because the event reports the launches before this one: with 2
    // stored, it is logged with 2, and the other order would count this launch too.
    const qint64 earlierLaunches = co_await crosswords->getLaunchCount();
    co_await crosswords->incrementLaunchCount();
    const QString campaign = co_await crosswords->getAdjustCampaignId();
    const User user = (co_await make<GetUser>()->execute()).user;
    unawaited(locate<AnalyticsService>()->logAppOpen(user, earlierLaunches, campaign));
}

Future<void> startSplitTests() {
    const auto values = locate<toolkit::RemoteValuesClient>();
    co_await values->setConfigSettings(kRemoteValuesFetchTimeout, kRemoteValuesFetchInterval);
    const auto service = make<FirebaseRemoteConfigurationService>(
        values, [](const QString& name, const ValueMap& params) {
            return make<LogAnalyticsEvent>(name, params)->execute();
        });
    // Called once the settings are in place and not awaited, so the service is registered without
    // waiting for fresh values.
    service->refresh();
    locator().registerSingleton<FirebaseRemoteConfigurationService>(service);
}

}  // namespace

// A step that throws ends the sequence, and what the earlier steps registered stays in the locator
// until it is reset.
Future<void> initializeApp() {
    co_await locate<toolkit::FirebaseCoreClient>()->initializeApp();
    const std::shared_ptr<BoxDatabase> database = co_await openBoxes();
    locator().registerSingleton<toolkit::RouteObserver>(make<toolkit::RouteObserver>());
    registerDataSources(database);
    registerServiceFactories();
    locator().registerLazySingleton<CrosswordChannel>([] { return make<CrosswordChannel>(); });
    registerViewModels<ArchivesVM, GenericVM, PuzzleScreenVM, StartScreenVM, StatsScreenVM,
                       ManageNotificationsVM, WebViewGameVM>();
    co_await startServices();
    co_await countLaunch();
    co_await startSplitTests();
}

}  // namespace puzzlehall
