/*
 * Holds what QML shows in one screen's top bar and menu, and takes the taps made there. The
 * properties share one `changed` signal, so a single emission makes QML read them again together.
 * The user, the registration status and the compact or expanded state are private fields, and the
 * inline getters are computed straight from them.
 */
#pragma once

#include "puzzlehall/domain/entity/user.h"
#include "puzzlehall/presentation/framework/base_view_model.h"
#include "puzzlehall/presentation/navbar/universal_nav_bar_item.h"
#include "puzzlehall/presentation/shared/game_summary_collection.h"

namespace puzzlehall {

// Named here just through a pointer and a reference, so a forward declaration is enough and this
// header need not include theirs.
class BaseView;
class UserManagementMixin;

enum class NavBarState { compact, expanded };

/// The top bar and menu of one screen. The screen makes a new one each time it builds its bar.
class UniversalNavBarVM : public BaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BaseView.makeNavBar")
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY changed)
    Q_PROPERTY(QString signInButtonText MEMBER signInButtonText_ NOTIFY changed)
    Q_PROPERTY(bool expanded READ isExpanded NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool anonymous READ isAnonymous NOTIFY changed)
    Q_PROPERTY(bool offersAccountDeletion READ offersAccountDeletion NOTIFY changed)

public:
    explicit UniversalNavBarVM(std::shared_ptr<BaseView> screen);
    ~UniversalNavBarVM() override;

    Future<void> getUser();
    void onAuthenticationChanged(RegistrationStatus status);
    void toggleExpandedCompactNavBarState();

    bool showsBack() const;
    bool isExpanded() const { return navBarState_ == NavBarState::expanded; }
    /// The menu's rows above the footer, as `UniversalNavBarItem`s.
    QVariantList rows() const;
    bool isAnonymous() const { return user_.registrationStatus == RegistrationStatus::anonymous; }
    bool offersAccountDeletion() const;

    Q_INVOKABLE void onBack();
    Q_INVOKABLE void onSignInTapped();
    Q_INVOKABLE void onMenuButtonTapped();
    /// Does nothing for a locked row, or a route that no row of the menu has.
    Q_INVOKABLE void onRowTapped(const QString& route);

    Q_INVOKABLE void onManageNotifications();
    Q_INVOKABLE void onManageAccount();
    Q_INVOKABLE toolkit::Future<void> onCreateAccount();
    Q_INVOKABLE void onSignOut();
    Q_INVOKABLE toolkit::Future<void> onDeleteAccount();

private:
    UserManagementMixin& viewModel() const;
    Future<void> getLatestCrossword();
    void updateSignInButtonText(bool isSignedIn);
    void rebuildNavBarItemsList();
    QList<UniversalNavBarItem> createCrosswordSectionNavBarItems() const;

    void open(const QString& route, const Value& arguments = {}) const;
    void openPuzzle(const QString& route) const;
    void showGettingStarted();

    // Shared ownership: the screen stays alive for as long as this bar does.
    std::shared_ptr<BaseView> screen_;
    std::optional<GameSummaryListItem> currentPuzzle_;
    std::optional<GameSummaryListItem> currentQuickCrossPuzzle_;
    NavBarState navBarState_ = NavBarState::compact;
    // QML reads this member directly. Assigning it in C++ emits nothing by itself, so `changed`
    // must follow for the button to show the new text.
    QString signInButtonText_;
    QList<QList<UniversalNavBarItem>> navBarItems_;
    // isAnonymous() reads the status inside this user, not regStatus_, so changing regStatus_
    // alone leaves `anonymous` as it was.
    User user_;
    RegistrationStatus regStatus_ = RegistrationStatus::anonymous;
};

}  // namespace puzzlehall
