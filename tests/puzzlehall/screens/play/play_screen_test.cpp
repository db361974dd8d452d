/*
 * Plays puzzles on the play screen and checks that letters, time and ownership survive whatever
 * interrupts a play: a restart, a closed window, the background, a dialog or a sign-in. Most tests
 * start the Quick Cross, skip the ad before it, type some letters and note what the grid holds.
 * They then cause the interruption and compare the grid afterwards, often after launching again.
 * Where an account is involved, the server's single stored play is checked as well. Timers are
 * fired by hand where a test needs a save without waiting for it.
 */
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

using namespace std::chrono_literals;

class PlayScreen : public ScreenTest {
protected:
    PlayScreen() : ScreenTest(10) {}

    void startQuickCross() {
        launch(puzzleRoute("quickcross"));
        skipPreroll();
    }

    /// Waits for the server to hold one play, which `matches`.
    bool serverGets(const std::function<bool(const QJsonObject&)>& matches) {
        // Polls, since a save reaches the server some time after the action. Requiring exactly one
        // play also catches a save that creates a second entry instead of updating the first.
        return waitUntil([&] {
            const QJsonArray plays = server.plays();
            return plays.size() == 1 && matches(plays[0].toObject());
        });
    }
};

TEST_F(PlayScreen, APuzzleIsSolvedWithKeysAndRevealsThroughToTheDialog) {
    options.signedIn = true;
    launch(puzzleRoute("quickcross"));
    // Waiting for the ad's button first means that the screen is up, so the zero below says that
    // the toolbar is hidden and not that nothing has loaded.
    find("Skip ad");
    EXPECT_EQ(count("Show reveal menu"), 0);
    skipPreroll();
    EXPECT_TRUE(sees(server.puzzle("quickcross")["title"].toString()));

    fillSquares(2);
    click("Show reveal menu");
    click("Letter");
    // Two typed letters and one revealed letter make three.
    EXPECT_TRUE(waitUntil([&] { return gridLetters().size() == 3; }));
    EXPECT_TRUE(serverGets([](const QJsonObject& play) {
        return play["status"] == "in-progress" && play["stats"]["letterRevealsUsed"] == 1;
    }));

    solvePuzzle();
    EXPECT_TRUE(sees("Congrats!"));
    EXPECT_TRUE(sees("Save your stats"));
    EXPECT_TRUE(serverGets([](const QJsonObject& play) { return play["status"] == "completed"; }));
    click("Share your win on social");
    EXPECT_TRUE(waitForCall("device", "share").toString().startsWith("I just solved"));
    click("Close");
    EXPECT_TRUE(doesNotSee("Congrats!"));
}

TEST_F(PlayScreen, AHalfSolvedPuzzleComesBackAfterARestartWithItsLettersAndTime) {
    startQuickCross();
    click("Turn on timer");
    fillSquares(7);
    find(containing("00:0"));
    // Waits until the clock has left zero. A saved time of zero could not be told from a lost one
    // after the restart.
    ASSERT_TRUE(doesNotSee("00:00:00"));
    const QString letters = gridLetters();
    // One 30-second timer runs during play, and firing it makes the module ask the grid for its
    // state to save.
    ASSERT_EQ(fireTimers(30s), 1);
    waitForCall("crossword", "gameState");
    click("Pause");
    EXPECT_TRUE(sees("Back to the grid"));
    // No such timer may be left running while the puzzle is paused.
    EXPECT_EQ(fireTimers(30s), 0);

    launch(puzzleRoute("quickcross"));
    find("Skip ad");
    // Shows the toolbar without starting the clock.
    callModule("crossword", "dismissPrerollAdBanner");
    EXPECT_TRUE(sees(containing("00:0")));
    // Checked before the ad is skipped and the clock runs, so the time on show is the stored one.
    EXPECT_EQ(count("00:00:00"), 0);
    skipPreroll();
    EXPECT_EQ(gridLetters(), letters);
}

TEST_F(PlayScreen, ClosingTheExampleHostsWindowKeepsTheLatestLetters) {
    startQuickCross();
    fillSquares(3);
    const QString letters = gridLetters();
    click("Show reveal menu");
    // No save timer has been fired, so closing the window must itself lead to the letters being
    // kept.
    window().close();
    ASSERT_TRUE(waitUntil([&] { return !window().isVisible(); }));

    startQuickCross();
    EXPECT_EQ(gridLetters(), letters);
}

TEST_F(PlayScreen, TheLettersTypedBeforeTheAppWentToTheBackgroundOutliveItsEnd) {
    startQuickCross();
    fillSquares(3);
    const QString letters = gridLetters();
    // The quit follows at once, so the letters have to be stored on going to the background.
    setLifecycle("paused");
    quit();

    startQuickCross();
    EXPECT_EQ(gridLetters(), letters);
}

TEST_F(PlayScreen, AStopLetsTheHostHearOfNothingButTheReleaseOfItsViews) {
    startQuickCross();
    systemBack();
    find("Save this game?");
    QStringList heard;
    games_host::ModuleLink& link = host().link();
    QObject::connect(&link, &games_host::ModuleLink::received,
                     [&](const Message& message) { heard.append(message.method); });
    QObject::connect(&link, &games_host::ModuleLink::released,
                     [&](qint64) { heard.append("release"); });
    // Called right before the quit, so that a reply would be due just as the module stops. It must
    // not arrive.
    link.call("crossword", "resume", {}, [&](const Answer&) { heard.append("reply"); });
    quit();

    // Both conditions are needed: Each alone would accept an empty list, and Contains alone would
    // accept other messages beside the release.
    EXPECT_THAT(heard, testing::AllOf(testing::Contains("release"), testing::Each("release")));
}

// Typing a square after each interruption is the real check, as the letters reach the grid only if
// it has the keyboard again.
TEST_F(PlayScreen, TheKeyboardReturnsToTheGridAfterEachPause) {
    options.platform = "ios";
    startQuickCross();
    click("Show gameplay settings");
    click("Expert Mode");
    EXPECT_TRUE(sees("Show timer, don’t show mistakes"));
    click("Jump to next clue");
    EXPECT_EQ(waitForCall("crossword", "toggleJumpToNextClue"), false);
    // A click away from the settings closes them.
    clickAt({5, 800});
    EXPECT_TRUE(doesNotSee("Gameplay settings"));
    fillSquares(1);

    click("Pause");
    click("Resume");
    fillSquares(1);
    click("Menu");
    find("Back to the grid");
    click("Close menu");
    fillSquares(1);

    click("Show reveal menu");
    click("Start Over");
    EXPECT_TRUE(waitUntil([&] { return gridLetters().isEmpty(); }));
    fillSquares(1);
}

TEST_F(PlayScreen, TheKnobOfEachGameplaySwitchEndsOnTheSideOfItsValue) {
    startQuickCross();
    click("Show gameplay settings");
    for (const char* label :
         {"Show mistakes", "Show timer", "Skip filled squares", "Jump to next clue"}) {
        // Three taps take a switch through both directions whatever it starts with: one that is on
        // goes off, on and off.
        for (int tap = 1; tap <= 3; ++tap) {
            EXPECT_TRUE(flipSwitch(label)) << "Tap " << tap;
        }
    }
}

TEST_F(PlayScreen, AnAnonymousPlayerIsOfferedAnAccountOnLeaving) {
    startQuickCross();
    fillSquares(3);
    systemBack();
    EXPECT_TRUE(sees("Save this game?"));
    // A second step back closes the dialog instead of leaving, and the play goes on.
    systemBack();
    fillSquares(1);
    const QString letters = gridLetters();

    click("Back");
    click("No thanks");
    waitForCall("crossword", "leavePuzzle");
    EXPECT_TRUE(doesNotSee("Crossword grid"));
    EXPECT_EQ(waitForEvent("modal_cta")["click_text"], "No thanks");

    startQuickCross();
    // Declining the account must not cost the letters: they come back on this device without a
    // sign-in.
    EXPECT_EQ(gridLetters(), letters);
}

TEST_F(PlayScreen, SigningInDuringAPlayKeepsItAndGivesItToTheAccount) {
    startQuickCross();
    fillSquares(4);
    const QString letters = gridLetters();
    click("Back");
    click("Already have an account? Sign in");
    completeSignIn();
    waitForEvent("login_success");

    // Signing in brings the ad up again, so it has to be skipped before the grid can be used.
    skipPreroll();
    EXPECT_TRUE(sees(containing("Ada")));
    EXPECT_EQ(gridLetters(), letters);
    solvePuzzle();
    EXPECT_TRUE(sees("Save your stats"));
    EXPECT_TRUE(serverGets([](const QJsonObject& play) {
        return play["userID"] == kPlayerId && play["status"] == "completed";
    }));
}

/// Each of the ways in which an anonymous player can sign in while a play is open.
class SigningIn : public PlayScreen, public testing::WithParamInterface<const char*> {
protected:
    // The last branch switches the account through the host, without a control of the play screen.
    // It also takes any way that the first two do not name, so the strings here and in the suite's
    // list have to agree.
    void signIn() {
        const std::string way = GetParam();
        if (way == "FromTheSaveDialog") {
            click("Back");
            click("Already have an account? Sign in");
            completeSignIn();
        } else if (way == "FromTheNavigationBar") {
            click("Sign in");
            completeSignIn();
        } else {
            host().accounts().switchTo(games_host::Accounts::kExampleEmail);
        }
    }
};

TEST_P(SigningIn, KeepsTheLettersTypedSinceTheLastSaveAndGivesThemToTheAccount) {
    startQuickCross();
    fillSquares(3);
    const QString letters = gridLetters();
    signIn();
    ASSERT_TRUE(sees(containing("Ada")));

    skipPreroll();
    EXPECT_EQ(gridLetters(), letters);
    // The stored state is a list of squares; joined together it must equal the text of the grid.
    // The play must also belong to the account and not to the anonymous player.
    EXPECT_TRUE(serverGets([&](const QJsonObject& play) {
        return play["userID"] == kPlayerId &&
               play["state"].toVariant().toStringList().join("") == letters;
    }));
    startQuickCross();
    EXPECT_EQ(gridLetters(), letters);
}

// The values double as test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , SigningIn, testing::Values("FromTheSaveDialog", "FromTheNavigationBar", "ElsewhereInTheApp"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(PlayScreen, RegisteringFromThePrintMenuUnlocksPrinting) {
    startQuickCross();
    click("Show print menu");
    find("Create free account");
    // Printing is not offered beside the invitation to register, so the button must be missing
    // until the account exists.
    EXPECT_EQ(count("Print blank puzzle"), 0);
    click("Create free account");
    completeRegistration();
    EXPECT_EQ(waitForEvent("registration_success")["cta_location"], "print_menu");

    skipPreroll();
    click("Show print menu");
    click("Print blank puzzle");
    EXPECT_TRUE(waitForCall("device", "openUrl")
                    .toString()
                    .endsWith("/quick-cross/" + puzzleId("quickcross") + "?print=blank"));
}

TEST_F(PlayScreen, TheCompletionDialogFollowsARegistration) {
    startQuickCross();
    click("Show reveal menu");
    // Revealing the whole puzzle finishes it and opens the dialog for a player without an account.
    click("Puzzle");
    EXPECT_TRUE(sees("Wanna check your stats?"));
    click("Create free account");
    completeRegistration();
    EXPECT_TRUE(sees("Save your stats"));
    // The dialog has to change with the new account, not stand twice in two versions.
    EXPECT_EQ(count("Wanna check your stats?"), 0);
}

TEST_F(PlayScreen, TheHomeCardSetsTheModeAndNeverTakesTheFinishFromAPlay) {
    launch("/");
    click("Show gameplay settings");
    click("Expert Mode");
    find("Show timer, don’t show mistakes");
    // Losing the foreground closes the settings but must keep the mode chosen in them.
    setLifecycle("inactive");
    EXPECT_TRUE(doesNotSee("Gameplay settings"));
    EXPECT_TRUE(sees("Expert Mode"));
    setLifecycle("resumed");

    click("Start playing");
    skipPreroll();
    // Expert Mode shows the timer, so this button proves that the choice on the home card reached
    // the play.
    EXPECT_TRUE(sees("Turn off timer"));
    // The home screen beneath reloads for the new player, and builds its card again.
    click("Sign in");
    completeSignIn();
    waitForEvent("login_success");
    skipPreroll();
    click("Show reveal menu");
    // The finish must come to this play, which shows the dialog and saves, although the home
    // screen's card has been built anew beneath it.
    click("Puzzle");
    EXPECT_TRUE(sees("Congrats!"));
    EXPECT_TRUE(serverGets([](const QJsonObject& play) { return play["status"] == "completed"; }));
}

TEST_F(PlayScreen, ADialogKeepsTheKeyboardFromThePlayBeneathIt) {
    startQuickCross();
    systemBack();
    find("Save this game?");
    // Gives the text of whatever has the focus after the key, so a focus that slipped to the grid
    // would not match a button's label.
    const auto focusedAfter = [&](Qt::Key key) {
        press(key);
        return window().activeFocusItem()->property("text").toString();
    };
    // On "resume" the host's grid asks for the focus.
    setLifecycle("inactive");
    setLifecycle("resumed");
    // This call shows that the play has handled the resume, so the focus is tested after the grid
    // could have taken it.
    waitForCall("crossword", "resumeAd");
    waitForFrame();

    // The dialog has four controls; the fifth Tab comes round to "Close" instead of leaving the
    // dialog.
    for (const char* label : {"Close", "Create free account", "Already have an account? Sign in",
                              "No thanks", "Close"}) {
        EXPECT_EQ(focusedAfter(Qt::Key_Tab), label);
    }
    // Going backwards wraps too, from "Close" to "No thanks". One more Tab returns to "Close",
    // which Space then presses.
    EXPECT_EQ(focusedAfter(Qt::Key_Backtab), "No thanks");
    focusedAfter(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_TRUE(doesNotSee("Save this game?"));
    fillSquares(1);
}

TEST_F(PlayScreen, APlatformWithoutAGridSaysSo) {
    options.platform = "desktop";
    launch(puzzleRoute("quickcross"));
    EXPECT_TRUE(sees("Not implemented"));
    // The launch goes on after the warning, with a notice in place of the grid.
    EXPECT_THAT(qmlWarnings.takeModuleWarnings(),
                testing::Contains(QString(R"(puzzlehall does not know the platform "desktop", )"
                                          "and goes on as on android without a crossword view")));
}

TEST_F(PlayScreen, AnUnknownPuzzleSaysSo) {
    launch("/crossword/puzzle?id=unknown");
    EXPECT_TRUE(sees("Puzzle not found"));
    EXPECT_EQ(count("Menu"), 0);
}

}  // namespace
}  // namespace test_support
