/*
 * Drives the navigation bar of a screen: the sign-in button's text, the menu's rows and where each
 * row leads. It works through the screen it is given, using that screen's navigator and view
 * model, and hears of account changes as the view model's listener. getUser() fills in the stored
 * player, rebuilds the rows and starts fetching the puzzles that the menu's puzzle rows open. A
 * tap is checked against those rows before anything is opened, and then toggles the menu.
 */
#include "puzzlehall/presentation/navbar/universal_nav_bar_vm.h"

#include <algorithm>

#include "puzzlehall/domain/usecase/crosswords/get_archives.h"
#include "puzzlehall/domain/usecase/user/account.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/onboarding/crossword_onboarding_screen.h"
#include "puzzlehall/presentation/shared/play_controls.h"
#include "puzzlehall/router/routes.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/services/device.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "UniversalNavBarVM";

Future<GameSummaryListItem> latestPuzzle(QString gameType) {
    const QList<GameSummaryListItem> rows = GameSummaryCollection::assembleCollection(
        co_await make<GetArchives>(gameType, 1, 1)->allByFilter(true));
    if (rows.isEmpty()) {
        throw Error("There is no latest " + gameType);
    }
    co_return rows.first();
}

}  // namespace

UniversalNavBarVM::UniversalNavBarVM(std::shared_ptr<BaseView> screen)
    : screen_(std::move(screen)) {
    updateSignInButtonText(viewModel().user.isSignedIn());
    rebuildNavBarItemsList();
    viewModel().setAuthChangedListener(this);
    // Repeats each change of the screen's view model as the bar's own, so views bound to the bar
    // refresh too.
    connect(&viewModel(), &BaseViewModel::changed, this, &BaseViewModel::changed);
}

UniversalNavBarVM::~UniversalNavBarVM() = default;

UserManagementMixin& UniversalNavBarVM::viewModel() const {
    return *screen_->baseViewModel();
}

Future<void> UniversalNavBarVM::getUser() {
    user_ = (co_await make<GetUser>()->execute()).user;
    // Set before the rebuild, because this status decides whether the stats row is locked.
    regStatus_ = user_.registrationStatus;
    updateSignInButtonText(user_.isSignedIn());
    rebuildNavBarItemsList();
    // Not awaited, so the name and rows show without waiting for the puzzles.
    unawaited(getLatestCrossword());
    notifyListeners();
}

Future<void> UniversalNavBarVM::getLatestCrossword() {
    // Only a view model that is itself a puzzle collection gets the two puzzles fetched;
    // openPuzzle() does nothing while they are absent.
    if (dynamic_cast<GameSummaryCollection*>(&viewModel()) != nullptr) {
        currentPuzzle_ = co_await latestPuzzle("crossword");
        currentQuickCrossPuzzle_ = co_await latestPuzzle("quickcross");
    }
}

void UniversalNavBarVM::onAuthenticationChanged(RegistrationStatus status) {
    // A sign-out leaves the screen's own copy of the player as it was.
    const bool registered = status == RegistrationStatus::registered;
    user_ = registered ? viewModel().user : User::forStatus();
    // Says only whether there is a name, which keeps the name itself out of the log.
    Log::I(QString("status: RegistrationStatus.%1, user has a name: %2")
               .arg(registered ? "registered" : "anonymous", user_.firstName ? "true" : "false"),
           kTag, "onAuthenticationChanged");
    updateSignInButtonText(registered);
}

void UniversalNavBarVM::updateSignInButtonText(bool isSignedIn) {
    // Reads user_, so that must be set first. A first name wins over the flag: "Ana" gives "Hi,
    // Ana", with a no-break space that keeps it on one line. An empty name falls back to "Hello"
    // or "Sign in".
    if (const QString name = user_.firstName.value_or(QString()); !name.isEmpty()) {
        signInButtonText_ = "Hi,\u00A0" + name;
    } else {
        signInButtonText_ = isSignedIn ? "Hello" : "Sign in";
    }
}

void UniversalNavBarVM::rebuildNavBarItemsList() {
    // The first list is the menu, which rows() and onRowTapped() read with first(); the
    // constructor calls this so that the list is there for them.
    navBarItems_ = {createCrosswordSectionNavBarItems(), {{.type = NavBarItemType::footer}}};
}

QList<UniversalNavBarItem> UniversalNavBarVM::createCrosswordSectionNavBarItems() const {
    // The third value locks a row: the stats are locked while the player is anonymous.
    QList<UniversalNavBarItem> items{
        {.title = "The Crossword", .type = NavBarItemType::section},
        {"Today's Puzzle", routes::kCrossword},
        {"Crossword Archive", routes::kArchives},
        {"Quick Cross", routes::kQuickCross},
        {"View Stats", routes::kStats, regStatus_ == RegistrationStatus::anonymous},
        {"How to Play", UniversalNavBarItem::kGettingStarted},
        {.type = NavBarItemType::divider},
        {.title = "More Puzzles & Games", .type = NavBarItemType::section},
        {"Sudoku", routes::kSudoku},
    };
    for (const PartnerGame& game : settings().partnerGames) {
        items.append({game.title, game.route});
    }
    items.append(UniversalNavBarItem{"Pellridge News Quiz", routes::kNewsQuiz});
    return items;
}

QVariantList UniversalNavBarVM::rows() const {
    QVariantList rows;
    for (const UniversalNavBarItem& item : navBarItems_.first()) {
        rows.append(QVariant::fromValue(item));
    }
    return rows;
}

bool UniversalNavBarVM::showsBack() const {
    return screen_->showsBack();
}

bool UniversalNavBarVM::offersAccountDeletion() const {
    return !isAnonymous() && isIos();
}

void UniversalNavBarVM::toggleExpandedCompactNavBarState() {
    navBarState_ = isExpanded() ? NavBarState::compact : NavBarState::expanded;
    if (auto* play = dynamic_cast<PlayControls*>(&viewModel())) {
        // The state has already flipped here, so isExpanded() tells the new one: going from
        // compact to expanded calls onNavMenuOpened().
        isExpanded() ? play->onNavMenuOpened() : play->onNavMenuClosed();
    }
    notifyListeners();
}

void UniversalNavBarVM::onBack() {
    guarded([this] { screen_->onBack(); });
}

void UniversalNavBarVM::onSignInTapped() {
    if (isAnonymous()) {
        unawaited(viewModel().signIn());
    }
}

void UniversalNavBarVM::onMenuButtonTapped() {
    if (!PrerollAdUtil::shouldBlockUi(viewModel())) {
        toggleExpandedCompactNavBarState();
    }
}

void UniversalNavBarVM::onRowTapped(const QString& route) {
    const QList<UniversalNavBarItem>& rows = navBarItems_.first();
    // Headings and dividers carry no route of their own and are ruled out by type, so a tap can
    // match just a real item.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const UniversalNavBarItem& item) {
        return item.type == NavBarItemType::item && item.route == route;
    });
    // The view greys a locked row out, but the bar is what refuses it.
    if (row == rows.end() || row->locked) {
        return;
    }
    // Tapping the archive row on the archive itself opens no second copy, yet the menu still
    // toggles below.
    const bool isOnArchive = screen_->route() && screen_->route()->name == routes::kArchives;
    if (route == UniversalNavBarItem::kGettingStarted) {
        showGettingStarted();
    } else if (route == routes::kCrossword || route == routes::kQuickCross) {
        openPuzzle(route);
    } else if (route != routes::kArchives || !isOnArchive) {
        open(route);
    }
    toggleExpandedCompactNavBarState();
}

void UniversalNavBarVM::open(const QString& route, const Value& arguments) const {
    guarded([&] { unawaited(screen_->navigator().pushNamed(route, arguments)); });
}

void UniversalNavBarVM::openPuzzle(const QString& route) const {
    // Nothing is opened until the matching puzzle has been fetched. Both puzzle routes take the
    // puzzle's id as their argument.
    if (const auto& row = route == routes::kCrossword ? currentPuzzle_ : currentQuickCrossPuzzle_) {
        open(route, row->gameSummary.id);
    }
}

void UniversalNavBarVM::showGettingStarted() {
    const auto bar = share(this);
    unawaited(screen_->navigator().showDialog(make<GettingStartedScreen>(
        [bar](toolkit::Screen&) {
            // A screen that has reloaded meanwhile has a new bar, and this one no menu to open.
            if (!bar->isDisposed()) {
                bar->toggleExpandedCompactNavBarState();
            }
            bar->openPuzzle(routes::kCrossword);
        },
        [bar](toolkit::Screen& guide) {
            guide.close();
            // The tour's own button just closes it here, whereas the tour shown by the home screen
            // goes on to today's puzzle.
            unawaited(guide.navigator().showDialog(make<CrosswordOnboardingScreen>(
                share(&bar->viewModel()), [](toolkit::Screen& dialog) { dialog.close(); })));
        },
        [bar](toolkit::Screen&) { unawaited(bar->viewModel().onCreateAccount()); })));
}

void UniversalNavBarVM::onManageNotifications() {
    open(routes::kManageNotifications);
}

void UniversalNavBarVM::onManageAccount() {
    open(routes::kAccountManagement);
}

Future<void> UniversalNavBarVM::onCreateAccount() {
    const User created = co_await make<CreateAccount>()->execute();
    // If the status stays as it was, say anonymous before and after, nothing in the bar changes.
    if (created.registrationStatus != user_.registrationStatus) {
        onAuthenticationChanged(created.registrationStatus);
        // The screen has had no part in this, so only the store knows the new player.
        co_await getUser();
    }
}

void UniversalNavBarVM::onSignOut() {
    // A screen that never loads the player takes them to be anonymous, and would do nothing.
    viewModel().regStatus = user_.registrationStatus;
    unawaited(viewModel().signOut());
}

Future<void> UniversalNavBarVM::onDeleteAccount() {
    try {
        co_await locate<toolkit::DeviceClient>()->openUrl(settings().accountDeletionForm);
    } catch (const Error& error) {
        Log::E("Failed to present account deletion: " + error.message(), kTag);
    }
}

}  // namespace puzzlehall
