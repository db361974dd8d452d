/*
 * Starts the host, prints reports of the module's messages to standard output and runs the event
 * loop. The handlers are connected before host.start(), so that nothing sent during the start is
 * missed. A failed start ends the process with code 1.
 */
#include <cstdio>

#include <QDesktopServices>
#include <QGuiApplication>

#include "examples/games-host/app/host.h"
#include "examples/games-host/app/report.h"
#include "examples/games-host/app/screenshot.h"

using namespace games_host;

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    prepareProcess();
    // Qt would take --platform for its own option, so it gets to see only the program's name.
    int qtArgumentCount = 1;
    // QGuiApplication keeps a reference to the count, which therefore has to be a variable that
    // lives as long as the application.
    const QGuiApplication application(qtArgumentCount, argv);

    Host host(options);
    QObject::connect(&host.link(), &ModuleLink::received, [](const Message& message) {
        if (const QString report = reportOf(message); !report.isEmpty()) {
            std::puts(qUtf8Printable(report));
            // Output to a pipe is buffered, so without this a reader would get the reports late.
            std::fflush(stdout);
        }
    });
    QObject::connect(&host.link(), &ModuleLink::started, [](const QString& error) {
        if (!error.isEmpty()) {
            qCritical().noquote() << "games-host: the module did not start:" << error;
            QCoreApplication::exit(1);
        }
    });
    host.link().on("device", "openUrl", [](const QJsonValue& address) {
        return QDesktopServices::openUrl(address.toString());
    });
    if (!options.screenshotFile.isEmpty()) {
        exitWithScreenshot(host, options.screenshotFile);
    }
    return host.start() ? QGuiApplication::exec() : 1;
}
