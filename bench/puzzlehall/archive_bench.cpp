// archive_scroll: the time of a frame while the archive's list scrolls, with 2,000 rows loaded
// against 25. Both are the built library in the example host, which gets its rows from the example
// server a page at a time. A frame lasts from the move of the list to the swap of the window.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>

#include "examples/games-host/app/host.h"
#include "tests/support/example_server.h"

namespace {

constexpr int kRounds = 8;
/// Sweeps at each depth. Other work on the machine can only lengthen a sweep, so the shortest
/// counts.
constexpr int kRepeats = 3;
constexpr int kFramesEachWay = 30;
/// A brisk flick. One sweep fits into the short list, so that both lists make the same moves.
constexpr double kPixelsPerFrame = 48;

void waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::minutes(10));
    while (!condition()) {
        if (deadline.hasExpired()) {
            qFatal("The archive never got there");
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QQuickItem* archiveListIn(QQuickItem& item) {
    if (item.inherits("QQuickListView") && item.property("pager").isValid()) {
        return &item;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* list = archiveListIn(*child)) {
            return list;
        }
    }
    return nullptr;
}

void drawFrame(QQuickWindow& window) {
    bool swapped = false;
    const QObject subscriber;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &subscriber, [&] { swapped = true; });
    window.update();
    waitUntil([&] { return swapped; });
}

QQuickItem& loadAllRows(QQuickWindow& window, int rows) {
    QQuickItem* list = nullptr;
    waitUntil([&] { return (list = archiveListIn(*window.contentItem())) != nullptr; });
    waitUntil([&] {
        const bool isWhole = list->property("count") == rows;
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        drawFrame(window);
        return isWhole &&
               !list->property("pager").value<QObject*>()->property("loadingMore").toBool();
    });
    return *list;
}

/// The mean frame of a sweep down and up again, in milliseconds. `depth` runs from 0 to 1.
double sweep(QQuickWindow& window, QQuickItem& list, double depth) {
    const double room = list.property("contentHeight").toDouble() - list.height() -
                        kFramesEachWay * kPixelsPerFrame;
    const double top = list.property("originY").toDouble() + depth * room;
    list.setProperty("contentY", top);
    drawFrame(window);

    QElapsedTimer timer;
    timer.start();
    for (int frame = 1; frame <= 2 * kFramesEachWay; ++frame) {
        const int steps = kFramesEachWay - std::abs(kFramesEachWay - frame);
        list.setProperty("contentY", top + steps * kPixelsPerFrame);
        drawFrame(window);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6 / (2 * kFramesEachWay);
}

/// The median over depths all over the list of the shortest sweep at each depth.
double frameTimeWith(int rows) {
    const test_support::ExampleServer server(rows);
    const QTemporaryDir data;
    games_host::Host host({.settings = server.settingsJson(),
                           .dataDirectory = data.path(),
                           .size = {390, 844},
                           .route = "/archives"});
    if (!host.start()) {
        qFatal("The module refused its settings");
    }
    QQuickItem& list = loadAllRows(host.window(), rows);

    std::vector<double> times;
    times.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        double shortest = std::numeric_limits<double>::infinity();
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            shortest = std::min(shortest, sweep(host.window(), list, round / (kRounds - 1.0)));
        }
        times.push_back(shortest);
    }
    std::ranges::sort(times);
    return times[kRounds / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Frames follow each other at once and on one thread, so that no waiting hides their cost.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_NO_VSYNC", "1");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    games_host::prepareProcess();
    const QGuiApplication application(argc, argv);

    // The short list is measured on both sides of the long one, and its better time counts: neither
    // warming up nor a drift in the load can then flatter the ratio.
    const double before = frameTimeWith(25);
    const double many = frameTimeWith(2000);
    const double after = frameTimeWith(25);
    std::fprintf(stderr, "ms a frame: %.2f and %.2f with 25 rows, %.2f with 2000\n", before, after,
                 many);
    std::printf("archive_scroll %.2f 1.2\n", many / std::min(before, after));
}
