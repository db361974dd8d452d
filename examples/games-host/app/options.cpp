/*
 * Turns the command line into an `Options`, or ends the process. The parser deals with help and
 * unknown options, and the code after it checks what the parser cannot: stray arguments, the
 * platform, the size and whether the settings file opens. These failures go through `refuse`,
 * which prints the reason to stderr and exits with 2.
 */
#include "examples/games-host/app/options.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QFile>
#include <QStandardPaths>

namespace games_host {
namespace {

// Never returns, so the callers carry on only with usable input.
[[noreturn]] void refuse(const QString& reason) {
    std::fprintf(stderr, "games-host: %s\n", qUtf8Printable(reason));
    std::exit(2);
}

// The bytes are not checked as JSON here.
QByteArray readSettings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QString("cannot read %1: %2").arg(path, file.errorString()));
    }
    return file.readAll();
}

QSize readSize(const QString& text) {
    // "390x844" gives 390 and 844. "390" has no height and "390x844x2" leaves "844x2", which is no
    // number; both read as 0 and are refused, as is a negative side.
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    if (size.isEmpty()) {
        refuse("--size takes a width and a height, such as 390x844");
    }
    return size;
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    // The parser and the standard paths need an application object. This one is gone when the
    // function returns, which leaves room for the real one, as only one may exist at a time.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A desktop stand-in for the app that loads the games module. Escape is the system's back "
        "button.");
    parser.addHelpOption();
    parser.addOptions({
        {"settings", "Read the module's settings from this JSON file.", "FILE"},
        {"data-dir", "Keep what the module and the host store here.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"size", "Open the window at this size.", "WxH"},
        {"screenshot", "Save a picture once the screen has settled, then exit.", "FILE"},
        {"route",
         "Open this route, such as /archives or /crossword/puzzle?id=crossword-YYYY-MM-DD.", "NAME",
         "/"},
        {"signed-in", "Start signed in to the example account."},
        {"topics", "Show the topic logo bar in place of the games."},
        {"platform", "Behave as this platform.", "android|ios", "android"},
    });
    // Ends the process itself for `--help` and for unknown options.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        refuse("unexpected argument " + parser.positionalArguments().first());
    }

    // Fields not named here keep their defaults, so the window is 430 by 860 unless `--size` is
    // given.
    Options options{.dataDirectory = parser.value("data-dir"),
                    .route = parser.value("route"),
                    .platform = parser.value("platform"),
                    .signedIn = parser.isSet("signed-in"),
                    .topics = parser.isSet("topics"),
                    .screenshotFile = parser.value("screenshot")};
    if (options.platform != "android" && options.platform != "ios") {
        refuse("--platform takes android or ios");
    }
    if (parser.isSet("settings")) {
        options.settings = readSettings(parser.value("settings"));
    }
    if (parser.isSet("size")) {
        options.size = readSize(parser.value("size"));
    }
    return options;
}

}  // namespace games_host
