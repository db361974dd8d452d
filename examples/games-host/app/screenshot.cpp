/*
 * Saves a picture after 1.5 seconds without a message from the module or an animated frame, then
 * ends the event loop. Each message or frame restarts one timer, and a second timer sets a limit
 * of 20 seconds.
 */
#include "examples/games-host/app/screenshot.h"

#include <QCoreApplication>
#include <QTimer>

#include "examples/games-host/app/host.h"

namespace games_host {
namespace {

using namespace std::chrono_literals;

/// Longer than a step of the pre-roll's countdown.
constexpr auto kStillness = 1500ms;
constexpr auto kLongestWait = 20s;

}  // namespace

void exitWithScreenshot(Host& host, const QString& file) {
    const auto save = [&host, file] {
        const bool saved = host.window().grabWindow().save(file);
        if (!saved) {
            qCritical().noquote() << "games-host: cannot write" << file;
        }
        QCoreApplication::exit(saved ? 0 : 1);
    };
    auto* stillness = new QTimer(&host);
    // Starting a running timer begins its wait anew.
    const auto waitAgain = [stillness] { stillness->start(kStillness); };
    QObject::connect(&host.link(), &ModuleLink::received, stillness, waitAgain);
    QObject::connect(&host.window(), &QQuickWindow::afterAnimating, stillness, waitAgain);
    // The timer repeats, so if a page is still loading the next check comes 1.5 seconds later.
    QObject::connect(stillness, &QTimer::timeout, &host, [&host, save] {
        if (!host.browser().isLoading()) {
            save();
        }
    });
    // Saves even if something still moves or loads.
    QTimer::singleShot(kLongestWait, &host, save);
}

}  // namespace games_host
