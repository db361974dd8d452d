#pragma once

#include "examples/games-host/app/module_link.h"

class QSettings;

// Each of these gives a link the handlers of some channels. What they take must outlive the module.

namespace games_host {

class Dialogs;

/// The app's own small channels: configuration, routing, analytics hints, the store.
void serveApp(ModuleLink& link);

/// Facts about the app and the device, the clipboard, sharing and reviews.
void serveDevice(ModuleLink& link, const QString& platform);

/// The vendors' SDKs. Push tags and consent are kept in `store`; the rest is only acknowledged.
void serveVendors(ModuleLink& link, Dialogs& dialogs, QSettings& store);

/// The topic logo bar, with logos from the CDN of `settings`.
void serveTopics(ModuleLink& link, const QByteArray& settings);

}  // namespace games_host
