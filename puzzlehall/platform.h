#pragma once

#include "puzzlehall/settings.h"
#include "toolkit/host/messenger.h"
#include "toolkit/host/target_platform.h"

namespace toolkit {
class Clock;
class HttpClient;
}  // namespace toolkit

namespace puzzlehall {

using toolkit::TargetPlatform;

/// Where the module runs, as the host describes it.
struct Environment {
    TargetPlatform platform = TargetPlatform::Android;
    Settings settings;
    QString documentsDirectory;
    /// The folder that holds the app's own assets; empty when it has none.
    QString assetsDirectory;
};

/// Registers what start-up builds on, each under its own type: the `Environment`, the `Messenger`,
/// `Clock` and `HttpClient`, a `PreferenceStore`, an `AssetBundle`, and every client of
/// toolkit/services.
void registerPlatform(Environment environment, const std::shared_ptr<toolkit::Messenger>& messenger,
                      std::shared_ptr<toolkit::Clock> clock,
                      std::shared_ptr<toolkit::HttpClient> http);

/// Waits for the writes that have been started, ends the requests under way, and empties the
/// locator.
void releasePlatform();

const Settings& settings();
TargetPlatform targetPlatform();
bool isIos();

/// The key of this platform's part of a configuration section: "ios", or else "android".
QString platformKey();

/// The channel "com.brenlow.puzzlehall/" followed by `name`.
toolkit::MethodChannel hostChannel(const QString& name);

}  // namespace puzzlehall
