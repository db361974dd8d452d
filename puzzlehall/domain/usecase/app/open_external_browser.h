#pragma once

#include <QUrl>

#include "puzzlehall/locator.h"
#include "toolkit/services/device.h"

namespace puzzlehall {

/// Sends the player out of the module, to an address in the system's browser, and does not wait.
class DangerouslyOpenExternalBrowser {
public:
    explicit DangerouslyOpenExternalBrowser(QUrl url) : url_(std::move(url)) {}

    void execute() const { unawaited(locate<toolkit::DeviceClient>()->openUrl(url_)); }

private:
    QUrl url_;
};

}  // namespace puzzlehall
