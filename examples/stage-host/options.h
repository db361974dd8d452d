#pragma once

#include <QJsonObject>
#include <QSize>
#include <QString>

namespace stage_host {

struct Options {
    /// Handed to the runtime, over the host's own facts.
    QJsonObject settings;
    QSize size{412, 846};
    QString experience = "lighthouse";
    /// Where to save the screen once it has settled; empty to keep running.
    QString screenshot;
};

/// Needs no display, and must come before the application object is made. Exits after --help.
/// Throws std::invalid_argument for a value that cannot be used.
Options parseOptions(int argc, char** argv);

}  // namespace stage_host
