#pragma once

#include <QSize>
#include <QString>

namespace games_host {

struct Options {
    /// The settings object as JSON; empty for the module's defaults.
    QByteArray settings;
    QString dataDirectory;
    QSize size{430, 860};
    QString route = "/";
    QString platform = "android";
    bool signedIn = false;
    bool topics = false;
    /// With 0 the pre-roll stays until it is skipped.
    int prerollSeconds = 3;
    /// Where to save a picture of the window before exiting; empty to run on.
    QString screenshotFile;
};

/// Exits with a message for `--help` and for arguments that cannot be used. It needs no display,
/// and comes before the application object is made.
Options parseOptions(int argc, char** argv);

}  // namespace games_host
