#pragma once

#include <chrono>

#include <gmock/gmock.h>

#include "examples/games-host/app/host.h"
#include "tests/puzzlehall/screens/support/qml_warnings.h"
#include "tests/puzzlehall/screens/support/window_driver.h"
#include "tests/support/example_server.h"
#include "tests/support/printers.h"

class QTimer;

namespace games_host {
class Board;
}

namespace test_support {

using games_host::Answer;
using games_host::Message;

/// Drives the real screens: the built library in the example host, against the example server.
///
/// A QML warning, or an error that the module reports as uncaught, fails the test unless the test
/// takes it, and so does a timer of the module that outlives its stop at the end. A failed test
/// leaves a screenshot and says where.
class ScreenTest : public testing::Test, public WindowDriver {
protected:
    /// The id under which the server keeps the plays of the player that `options.signedIn` gives.
    static constexpr auto kPlayerId = games_host::Accounts::kExamplePlayerId;

    explicit ScreenTest(int daysOfPuzzles = 120);
    void TearDown() override;

    /// Starts the host at a route and waits for start-up. A host that is running is stopped first,
    /// so a second call is a restart with the same data. The messages begin anew.
    void launch(const QString& route = "/");
    void quit() { host_.reset(); }
    games_host::Host& host() { return *host_; }
    QQuickWindow& window() override { return host_->window(); }

    /// The module's preferences, by their names without prefix. Set them before `launch`.
    void setPreference(const QString& key, const QJsonValue& value);
    QJsonValue preference(const QString& key) const;

    // Channels go by their short names: "crossword", "sdk/analytics".

    /// Makes the host answer a method so, from now on and after every launch.
    void answer(const QString& channel, const QString& method, const Answer& fixed);
    /// Makes the host hold back its answers to a method, from the next launch on.
    void holdAnswers(const QString& channel, const QString& method);
    /// Answers the calls of a method that have been held back so far, and forgets them.
    void answerHeld(const QString& channel, const QString& method, const Answer& answer);
    /// Calls the module as the host, and waits for its answer.
    Answer callModule(const QString& channel, const QString& method, const QJsonValue& value = {});
    /// The arguments of each such call that the host has received so far.
    QList<QJsonValue> received(const QString& channel, const QString& method) const;
    /// The methods called on a channel so far, in order.
    QStringList methods(const QString& channel) const;
    /// Waits for the `ordinal`th such call and gives its arguments.
    QJsonValue waitForCall(const QString& channel, const QString& method, int ordinal = 1);
    /// Waits for an analytics event and gives the parameters of the latest of that name.
    QJsonObject waitForEvent(const QString& name);
    /// The messages of the errors that the module has reported as uncaught since the last call.
    QStringList takeErrors() { return std::exchange(errors_, {}); }

    void systemBack() { press(Qt::Key_Escape); }
    /// "resumed", "inactive", "paused" or "detached"; returns once the module has it.
    void setLifecycle(const QString& state) { callModule("system", "lifecycle", state); }
    /// The module's timers, which are children of the application, running or not.
    static QList<QTimer*> moduleTimers();
    /// Makes the module's running timers of this interval tick now. Gives how many there were.
    int fireTimers(std::chrono::milliseconds interval);

    /// Waits for the web view's first page, then starts a script in whichever page it shows.
    void runInPage(const QString& script);

    /// Complete the host's dialog that the module has asked for.
    void completeSignIn();
    void completeRegistration(const QString& name = "Noor Hale");

    /// The id and the play screen's route of the puzzle published `age` days ago.
    QString puzzleId(const QString& type = "crossword", int age = 0);
    QString puzzleRoute(const QString& type = "crossword", int age = 0);
    /// Ends the pre-roll, which never ends by itself here, and waits until the play has started.
    void skipPreroll();
    /// Types the right letter into so many of the squares that lack it.
    void fillSquares(int squares);
    void solvePuzzle() { fillSquares(std::numeric_limits<int>::max()); }
    /// The letters on the grid row by row, without the empty squares.
    QString gridLetters();

    ExampleServer server;
    /// For the next launch: 390 × 844, Android, anonymous.
    games_host::Options options;
    /// Whether the next launch is by a player who has been through the tour.
    bool onboarded = true;
    /// Everything that the host has received since the launch. A test may clear it.
    QList<Message> messages;
    QmlWarnings qmlWarnings;

private:
    const games_host::Board& board();

    QTemporaryDir dataDirectory_;
    std::map<std::pair<QString, QString>, Answer> answers_;
    std::map<std::pair<QString, QString>, std::vector<games_host::Respond>> held_;
    QStringList errors_;
    std::unique_ptr<games_host::Host> host_;
};

}  // namespace test_support
