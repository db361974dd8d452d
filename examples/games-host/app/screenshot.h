#pragma once

#include <QString>

namespace games_host {

class Host;

/// Saves the host's window once it has stopped changing, or has been animating for a good while,
/// and then ends the application's event loop: with 0 when the picture was written.
void exitWithScreenshot(Host& host, const QString& file);

}  // namespace games_host
