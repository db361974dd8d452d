#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr int kVisits = 200;

class ManyVisits : public ScreenTest {
protected:
    ManyVisits() : ScreenTest(2) {
        options.signedIn = true;
        options.size = {320, 400};
    }

    /// Clicks without waiting for the control to come to rest, which takes two frames.
    void tap(const Query& query) {
        QQuickItem& control = find(query);
        scrollIntoView(control);
        clickAt(reachableCentreOf(control).value());
    }

    /// Opens the quick cross from the home screen, starts it and leaves it again.
    void visit() {
        tap("Quick Cross");
        watchWithHolders(find("Skip ad"));
        watchWithHolders(find("Back"));
        callModule("crossword", "start");
        ASSERT_EQ(runningTimers(30s) + runningTimers(1s), 2);
        systemBack();
        ASSERT_TRUE(waitUntil([&] { return runningTimers(1s) == 0; }));
    }

    /// The class names of the watched objects that still exist.
    QStringList survivors() {
        watched_.removeAll(nullptr);
        QStringList names;
        for (const QPointer<QObject>& object : watched_) {
            names.append(object->metaObject()->className());
        }
        return names;
    }

    static int runningTimers(std::chrono::milliseconds interval) {
        return static_cast<int>(std::ranges::count_if(moduleTimers(), [&](const QTimer* timer) {
            return timer->isActive() && timer->intervalAsDuration() == interval;
        }));
    }

    QSet<QString> watchedClasses;

private:
    /// Watches the items from `item` up to its route, and the objects that they stand on.
    void watchWithHolders(QQuickItem& item) {
        for (QQuickItem* holder = &item; !holder->property("navigator").isValid();
             holder = holder->parentItem()) {
            watch(holder);
            for (const char* property : {"screen", "viewModel", "view", "game"}) {
                watch(holder->property(property).value<QObject*>());
            }
        }
    }

    void watch(QObject* object) {
        if (object != nullptr) {
            watched_.append(object);
            watchedClasses.insert(object->metaObject()->className());
        }
    }

    QList<QPointer<QObject>> watched_;
};

TEST_F(ManyVisits, LeaveNoTimerListenerViewOrViewModelBehind) {
    launch("/");
    for (int i = 0; i < kVisits; ++i) {
        ASSERT_NO_FATAL_FAILURE(visit()) << "Visit " << i;
    }
    waitForCall("crossword", "leavePuzzle", kVisits);

    EXPECT_THAT(watchedClasses, testing::IsSupersetOf(
                                    {"puzzlehall::CrosswordPuzzleScreen",
                                     "puzzlehall::PuzzleScreenVM", "puzzlehall::UniversalNavBarVM",
                                     "toolkit::NativeView", "games_host::CrosswordGame"}));
    EXPECT_TRUE(waitUntil([&] { return survivors().isEmpty(); }))
        << survivors().join(' ').left(1000).toStdString();
    EXPECT_TRUE(waitUntil([&] { return moduleTimers().isEmpty(); }));

    // A play that still listened would answer one of these on its channel, or load again.
    messages.clear();
    callModule("crossword", "finish");
    setLifecycle("paused");
    setLifecycle("resumed");
    host().accounts().switchTo("");
    ASSERT_TRUE(sees("Sign in"));
    EXPECT_THAT(methods("crossword"), IsEmpty());
    for (const QJsonValue& event : received("sdk/analytics", "logEvent")) {
        EXPECT_NE(event["parameters"]["screen_name"], "puzzle_screen");
    }
}

TEST_F(ManyVisits, AStopEndsTheRequestsThatTheServerHasNotAnswered) {
    // A content API that takes every request and never answers, as a connection that hangs.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    bool asked = false;
    QObject::connect(&silent, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* socket = silent.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&asked] { asked = true; });
    });
    QJsonObject settings = QJsonDocument::fromJson(options.settings).object();
    const QString address = QString("http://127.0.0.1:%1").arg(silent.serverPort());
    settings["contentApi"] = address;
    settings["contentApiStaging"] = address;
    options.settings = QJsonDocument(settings).toJson(QJsonDocument::Compact);

    launch("/");
    ASSERT_TRUE(waitUntil([&] { return asked; }));
    quit();
    // The request's time limits are timers; its zone has closed, so only the stop can end them.
    EXPECT_TRUE(waitUntil([&] { return moduleTimers().isEmpty(); }));
}

}  // namespace
}  // namespace test_support
