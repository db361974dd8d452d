#pragma once

#include <memory>

#include <QPointer>

#include "examples/games-host/web/web_page.h"
#include "examples/games-host/web/web_profile.h"

namespace games_host {

/// Opens web pages and serves the cookie calls. It must outlive the web views.
class Browser {
public:
    explicit Browser(ModuleLink& link);

    /// The model of a new web view, which the caller owns. Null when WebEngine cannot be loaded.
    WebPage* openPage(qint64 viewId, const QJsonObject& creation);

    /// Null when its view has gone.
    WebPage* newestPage() const { return newestPage_; }
    /// Whether the newest web view is still waiting for its first page.
    bool isLoading() const { return newestPage_ && newestPage_->isLoading(); }

private:
    /// Loads WebEngine at the first call. Null, after a warning, when that fails.
    WebProfile* profile();
    void serveCookies(const QString& method,
                      void (WebProfile::*operation)(const QNetworkCookie&, const QUrl&));

    ModuleLink& link_;
    std::unique_ptr<WebProfile> profile_;
    QPointer<WebPage> newestPage_;
};

}  // namespace games_host
