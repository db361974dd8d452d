#pragma once

#include "puzzlehall/domain/entity/game_stats.h"
#include "puzzlehall/presentation/framework/user_management_mixin.h"
#include "puzzlehall/presentation/play/crossword_channel.h"
#include "puzzlehall/presentation/play/dialogs/congrats_dialog_mixin.h"
#include "puzzlehall/presentation/play/play_clock.h"
#include "puzzlehall/presentation/play/puzzle_reports.h"
#include "puzzlehall/presentation/shared/game_summary_collection.h"
#include "puzzlehall/presentation/shared/play_controls.h"

namespace puzzlehall {

class DateService;
class RevealCrossword;

/// One puzzle being played: its load, its clock, its saves and the conversation with the host's
/// grid. The home screen makes one too, which loads nothing and serves only the settings menu.
///
/// Each group of operations below has a source file of its own.
class PuzzleScreenVM : public UserManagementMixin,
                       public GameSummaryCollection,
                       public CongratsDialogMixin,
                       public PlayControls,
                       private CrosswordChannel::Receiver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made in C++")
    Q_PROPERTY(bool hasPlay READ hasPlay NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool prerollBlocksUi READ prerollBlocksUi NOTIFY changed)
    Q_PROPERTY(bool prerollBandVisible READ prerollBlocksUi NOTIFY changed)
    Q_PROPERTY(bool started READ isStarted NOTIFY changed)
    Q_PROPERTY(bool paused READ isPaused NOTIFY changed)
    Q_PROPERTY(QString formattedDuration READ formattedDuration NOTIFY changed)
    Q_PROPERTY(bool showMistakes MEMBER showMistakes NOTIFY changed)
    Q_PROPERTY(bool showTimer MEMBER showTimer NOTIFY changed)
    Q_PROPERTY(bool skipFilledSquares MEMBER skipFilledSquares NOTIFY changed)
    Q_PROPERTY(bool jumpToNextClue MEMBER jumpToNextClue NOTIFY changed)

public:
    explicit PuzzleScreenVM(GameplayMode mode = GameplayMode::casual);

    // Loading, and changes of player.

    /// The host's calls come here from now until `cancelEvents`, unless a later play screen asks.
    void listenToHost();
    Future<void> getPuzzleScreenData(QString id);
    void cancelEvents();
    Future<void> onCreateAccount() override;
    Future<void> onAuthenticationChanged(RegistrationStatus status) override;
    /// Reports where the player chose to register, now and again with their success.
    void reportCreateAccount(const QString& location);

    bool hasPlay() const { return gameState != nullptr; }
    QString date() const { return dateOf(puzzle); }
    QString title() const { return puzzle ? puzzle->title : "Puzzle Not Found"; }
    PuzzleReports reports() const { return PuzzleReports(puzzle); }

    // Playing and pausing.

    void pause(bool shouldNotify = true);
    /// Pauses again instead while a menu or the timer's button holds the pause.
    void resume();
    void pauseExternally();
    void resumeExternally();
    Q_INVOKABLE void togglePause();
    void pauseAd() const;
    void resumeAd() const;
    void hideKeyboard() const { channel_->send("hideKeyboard"); }
    void leavePuzzle() const { channel_->send("leavePuzzle"); }
    void onNavMenuOpened() override;
    void onNavMenuClosed() override { resumeExternally(); }

    bool prerollBlocksUi() const override { return isInPreroll_; }
    bool isStarted() const { return isStarted_; }
    bool isPaused() const { return isPaused_; }
    qint64 elapsedSeconds() const;
    /// The timer's text, such as 00:05:12.
    QString formattedDuration() const;

    // Saving and changing the play.

    void enableAutosave();
    void disableAutosave() { autosaveTimer_.cancel(); }
    /// Takes the host's grid into the play, stores that, and ends when it has been pushed.
    Future<void> save();
    /// Loads the play again when a play screen above has gone on with the same puzzle.
    void reloadIfOutdated();
    Future<void> startOver();
    Future<void> revealLetter();
    Future<void> revealWord();
    Future<void> revealPuzzle();

    // Settings.

    Future<void> syncPreferences();
    Future<void> setGameplayMode(GameplayMode mode);
    Q_INVOKABLE toolkit::Future<void> toggleShowTimer(bool value);
    Q_INVOKABLE toolkit::Future<void> toggleShowMistakes(bool value);
    Q_INVOKABLE toolkit::Future<void> toggleSkipFilledSquares(bool value);
    Q_INVOKABLE toolkit::Future<void> toggleJumpToNextClue(bool value);
    Future<void> toggleZoomIntoActiveArea(bool value);
    /// Reads the settings again and shows them.
    Future<void> refreshSettings();

    // Completion.

    RegistrationStatus getRegStatus() const override { return regStatus; }
    User getUser() const override { return user; }
    QString getCompletionTime() const override;
    bool displayRating() const override;
    bool isNewPersonalRecord() const override;
    QString getGameType() const override;
    Future<void> reportModalDismiss(const QString& name) const override;
    /// Asks for the store's review prompt when the player has earned it and it is due.
    void requestReviewIfDue() const;

    std::optional<Crossword> puzzle;
    /// Shared with a reveal that is under way, which counts itself in it.
    std::shared_ptr<CrosswordState> gameState;
    std::function<void()> onFinish;

    GameplayMode gameplayMode;
    bool showMistakes = true;
    bool showTimer = false;
    bool skipFilledSquares = true;
    bool jumpToNextClue = true;
    /// As the host last reported it.
    bool zoomIntoActiveArea = true;

private:
    void followTimeAndPlayer(const QString& id);
    Future<void> onUserChanged(QString id, std::optional<User> emitted);
    void reportPendingSuccesses();

    void receiveFromHost(const toolkit::MethodCall& call) override;
    void handleStart();
    void handleResume();
    Future<void> handleFinish();
    void onPrerollEnd();

    bool isCompleted() const { return gameState && gameState->status == kStatusCompleted; }
    bool isRevealDisabled() const { return !gameState || !isStarted_ || isCompleted(); }
    Future<void> reveal(Future<bool> (RevealCrossword::*part)(), QString hintType);
    /// Takes the host's grid into the play and stores that, unless there is nothing to take.
    Future<bool> storeGrid();
    Future<void> storeLocally(CrosswordState state);
    /// Before a load for a player who has signed in: saves what was typed since the last save, as
    /// leaving does, so that the load finds the letters in the box and on the server. A failure
    /// goes to the zone, and the load goes on.
    Future<void> saveForNextPlayer();
    Future<void> storeGridAndSynchronise();
    void onStoredAbove(const QString& puzzleId) override;

    std::shared_ptr<DateService> dateService_;
    std::shared_ptr<CrosswordChannel> channel_;
    PlayClock playClock_;
    /// Counts the loads, so that one which a later load has overtaken changes nothing.
    int latestLoad_ = 0;
    /// The stored play is newer than this screen's grid, which must not be saved over it.
    bool isOutdated_ = false;
    bool isInPreroll_ = false;
    bool isStarted_ = false;
    bool isPaused_ = false;
    bool isPausedExternally_ = false;
    QString ctaLocation_;
    qint64 launchCount_ = 0;
    QDateTime lastReviewDate_ = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    std::optional<GameStats> playerStats_ = GameStats();
    std::optional<Future<void>> savingForNextPlayer_;

    Subscription hostCalls_;
    Subscription autosaveTimer_;
    Subscription ticker_;
    Subscription userSubscription_;
};

}  // namespace puzzlehall
