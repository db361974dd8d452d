#pragma once

#include "puzzlehall/domain/entity/game_options.h"
#include "puzzlehall/presentation/framework/user_management_mixin.h"
#include "puzzlehall/presentation/home/home_puzzle.h"

namespace puzzlehall {

/// What the home screen shows, and how that is kept fresh. Loads may overlap; the last write wins.
class StartScreenVM : public UserManagementMixin, public GameSummaryCollection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the locator")
    Q_PROPERTY(bool loadFailed MEMBER loadFailed NOTIFY changed)
    Q_PROPERTY(bool needsOnboarding MEMBER needsOnboarding NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(bool hasPuzzle READ hasPuzzle NOTIFY changed)
    Q_PROPERTY(puzzlehall::HomePuzzle today READ today NOTIFY changed)
    Q_PROPERTY(QVariantList recentPuzzles READ recentPuzzles NOTIFY changed)
    Q_PROPERTY(bool hasQuickCross READ hasQuickCross NOTIFY changed)
    Q_PROPERTY(int gameplayModeIndex READ gameplayModeIndex NOTIFY changed)
    Q_PROPERTY(QString gameModeText READ gameModeText NOTIFY changed)

public:
    /// The full load. A failure leaves the view model idle, with `loadFailed` set, and is passed
    /// on.
    Future<void> getStartScreenData();
    /// Replaces the crosswords when the latest are others, or the player has got on with one.
    Future<void> fetchDataIfNeeded();
    void onForeground();
    void widgetDidDispose();
    /// Forgets the player, who may be another one when the host shows the module again.
    void prepareForModuleExit();

    Future<void> onCreateAccount() override;
    Future<void> onAuthenticationChanged(RegistrationStatus status) override;
    Q_INVOKABLE toolkit::Future<void> markOnboardingCompleted();
    static Future<bool> canDebug();

    /// Whether a screen this wide gets the tablet layout: from 600 on, unless a split test says.
    Q_INVOKABLE static bool usesTabletLayout(double width);
    static QString greeting();
    QString gameModeText() const;
    int gameplayModeIndex() const { return static_cast<int>(gameplayMode); }
    bool hasPuzzle() const { return !latestCrosswords.isEmpty(); }
    bool hasQuickCross() const { return latestQuickCross.has_value(); }
    /// Today's crossword; a blank row unless `hasPuzzle`.
    GameSummaryListItem currentPuzzle() const;
    HomePuzzle today() const { return {currentPuzzle()}; }
    /// The six crosswords before today's, as `HomePuzzle`s.
    QVariantList recentPuzzles() const;

    /// Newest first.
    QList<GameSummaryListItem> latestCrosswords;
    std::optional<GameSummaryListItem> latestQuickCross;
    GameplayMode gameplayMode = GameplayMode::casual;
    bool showMistakes = true;
    bool showTimer = false;
    bool needsOnboarding = false;
    bool runsEmbedded = false;
    bool inTabbedMode = false;
    bool loadFailed = false;

private:
    Future<void> load();
    Future<void> readSettings();
    Future<void> refreshSettings();
    void subscribe();
    void onStoredUserChanged(const std::optional<User>& stored);
    Future<void> reportLoginSuccess();

    Subscription userSubscription_;
    Subscription showTimerSubscription_;
    Subscription showMistakesSubscription_;
    bool reloadOnForeground_ = false;
    QString loginCtaLocation_ = "getting_started_screen";
};

}  // namespace puzzlehall
