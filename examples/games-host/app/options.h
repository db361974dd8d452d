#pragma once

#include <QSize>
#include <QStringList>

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

/// Exits with a message for `--help` and for arguments that cannot be used.
Options parseOptions(const QStringList& arguments);

}  // namespace games_host
