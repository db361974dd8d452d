/*
 * Keeps the filter and the listing that pagers share, and reloads when either changes. Filter
 * changes go through `getArchiveData`, whose busy and idle notifications make the screen rebuild
 * its list; a return to the screen or a new registration status replaces the listing as well. The
 * rebuilt list gets its rows from `setupPagingController`.
 */
#include "puzzlehall/presentation/archive/archives_vm.h"

#include <QQmlEngine>

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {

Future<void> ArchivesVM::getArchiveData(std::optional<QString> forceGameType) {
    Log::I("get archive data", kArchiveLogTag);
    setState(ViewState::Busy);
    // Without an argument the game type stays, so a progress change or a reload keeps the player's
    // choice.
    if (forceGameType) {
        filter_.gameType = forceGameType == kQuickCrossType ? kQuickCrossType : kCrosswordType;
    }
    regStatus = (co_await make<GetUserRegistration>()->execute()).status;
    setState(ViewState::Idle);
}

Future<void> ArchivesVM::reportScreenView() {
    unawaited(hostChannel("analytics").send("archiveScreenView"));
    return make<LogAnalyticsScreenView>(ValueMap{{"screen_name", "archive_list"}})->execute();
}

Future<void> ArchivesVM::onPoppedTo() {
    Log::I("onPoppedTo", kArchiveLogTag);
    regStatus = (co_await make<GetUserRegistration>()->execute()).status;
    clearData();
    co_await getArchiveData();
}

Future<void> ArchivesVM::onGameStatusFilterChanged(ProgressFilter progress) {
    filter_.progress = progress;
    return getArchiveData();
}

Future<void> ArchivesVM::onGameTypeFilterChanged(QString gameType) {
    return getArchiveData(std::move(gameType));
}

Future<void> ArchivesVM::onCreateAccount() {
    co_await reportCreateAccountStarted();
    co_await createAccountAt("archives");
}

Future<void> ArchivesVM::onAuthenticationChanged(RegistrationStatus status) {
    Log::I("onAuthenticationChanged", kArchiveLogTag);
    setState(ViewState::Busy);
    updateReminders(status);
    regStatus = status;
    // Swaps in a new listing before the reload, so that the next pager starts without the old
    // pages. A pager still alive keeps its share of the old listing.
    clearData();
    co_await getArchiveData();
    tellNavBar(status);
    setState(ViewState::Idle);
}

ArchivePager* ArchivesVM::setupPagingController(ArchivePager::Layout layout, QObject* view) {
    const auto pager = make<ArchivePager>(listing_, filter_, layout);
    // QML would otherwise own the returned object and could delete it while the shared pointer
    // still holds it.
    QQmlEngine::setObjectOwnership(pager.get(), QQmlEngine::CppOwnership);
    // The connection holds the view's share of the pager.
    connect(view, &QObject::destroyed, view, [pager] { pager->dispose(); });
    unawaited(pager->fetchPage());
    return pager.get();
}

}  // namespace puzzlehall
