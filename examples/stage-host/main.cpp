/*
 * Runs the stage host from the command line: it parses the options, starts the host, prints its
 * reports and runs the event loop until the host finishes or a screenshot has been tried. Unusable
 * options and a window that does not load arrive as exceptions and end in a message and a failure
 * code.
 */
#include <chrono>
#include <iostream>

#include <QGuiApplication>
#include <QTimer>

#include "examples/stage-host/stage_host.h"

namespace {

using stage_host::StageHost;

/// The screen counts as settled when start-up has reported nothing new for this long.
constexpr std::chrono::seconds kSettlingTime{4};

void exitWithScreenshot(StageHost& host, const QString& path) {
    auto* quiet = new QTimer(&host);
    QObject::connect(&host, &StageHost::reported, quiet, [quiet](const QString& kind) {
        // Analytics reports alone restart the wait. If they come 1 s and 3 s after the timer
        // starts, the picture is taken at 7 s.
        if (kind == "analytics") {
            quiet->start();
        }
    });
    QObject::connect(quiet, &QTimer::timeout, &host, [&host, path] {
        const bool saved = host.window().grabWindow().save(path);
        if (!saved) {
            std::cerr << "Cannot save " << path.toStdString() << '\n';
        }
        QCoreApplication::exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    quiet->start(kSettlingTime);
}

}  // namespace

int main(int argc, char* argv[]) try {
    // parseOptions() makes a QCoreApplication of its own for the length of the call, and Qt allows
    // one at a time, so this must precede the next line.
    const stage_host::Options options = stage_host::parseOptions(argc, argv);
    const QGuiApplication application(argc, argv);

    StageHost host(options);
    QObject::connect(&host, &StageHost::reported, [](const QString& kind, const QString& text) {
        std::cout << kind.toStdString() << ": " << text.toStdString() << '\n' << std::flush;
    });
    QObject::connect(&host, &StageHost::finished, &QCoreApplication::quit);
    if (!host.start()) {
        return EXIT_FAILURE;
    }
    if (!options.screenshot.isEmpty()) {
        exitWithScreenshot(host, options.screenshot);
    }
    return QGuiApplication::exec();
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
