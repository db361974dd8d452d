/*
 * Turns the command line into Options, starting from that struct's defaults. QCommandLineParser
 * ends the program itself after help or an unknown option, while an unusable settings file or size
 * throws std::invalid_argument.
 */
#include "examples/stage-host/options.h"

#include <stdexcept>

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>

namespace stage_host {
namespace {

constexpr auto kDescription = R"(Shows AR experiences in a simulated room.

  click, drag             touch
  Shift and drag          pinch and twist around the point pressed
  right button, arrows    look around
  W A S D, Q Z            walk, rise and crouch
  L                       switch the room's light, without which tracking is lost
  Escape                  the back key)";

QJsonObject readSettings(const QString& path) {
    QFile file(path);
    // A file that cannot be opened is parsed as empty text, which gives a null document. So the
    // one check below covers a missing file, broken JSON and JSON that is not an object.
    const auto document = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : "");
    if (!document.isObject()) {
        throw std::invalid_argument("Cannot read a JSON object from " + path.toStdString());
    }
    return document.object();
}

QSize readSize(const QString& text) {
    const QStringList sides = text.split('x');
    const QSize size(sides.first().toInt(), sides.last().toInt());
    // The count matters because 412 alone would give 412 for both sides. toInt() yields 0 for text
    // that is not a number, and isEmpty() is true for a side of 0 or less, so 412xtall is refused
    // too.
    if (sides.size() != 2 || size.isEmpty()) {
        throw std::invalid_argument("--size takes a width and a height, such as 412x846");
    }
    return size;
}

}  // namespace

Options parseOptions(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    parser.addOptions({
        {"settings", "The runtime's settings, as a JSON object.", "FILE"},
        {"data-dir", "Where the runtime keeps its files.", "DIR"},
        {"size", "The size of the window.", "WxH"},
        {"screenshot", "Save the screen once it has settled, then exit.", "FILE"},
        {"experience", "The experience to show, by its name in the manifest (default: lighthouse).",
         "NAME", options.experience},
    });
    parser.process(application);

    if (parser.isSet("settings")) {
        options.settings = readSettings(parser.value("settings"));
    }
    if (parser.isSet("data-dir")) {
        // Set after the settings file has been read, so the option wins over a dataDir in the
        // file.
        options.settings["dataDir"] = parser.value("data-dir");
    }
    if (parser.isSet("size")) {
        options.size = readSize(parser.value("size"));
    }
    // No isSet() is needed here: without the option the parser returns the default given above, or
    // an empty text for the screenshot.
    options.experience = parser.value("experience");
    options.screenshot = parser.value("screenshot");
    return options;
}

}  // namespace stage_host
